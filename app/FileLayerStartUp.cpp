#include "app/FileLayerStartUp.h"

#include "storage/gui/container/DocumentWindows.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"
#include "storage/selection/Libraries.h"

void InstallFileLayerServices() {
    // The libraries the program relies on are reported when missing.
    NLibraries::InstallLibraryServices();
    NLibraries::CheckLibraries({0, 1, 2, 3, 4, 5, 8}, true);
    // Documents open in their own windows.
    InstallDocumentWindowFactory();
}

void ReleaseFileLayerServices() {
    FreeInstrumentLibraries();
}
