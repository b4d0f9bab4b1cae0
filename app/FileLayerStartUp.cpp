#include "app/FileLayerStartUp.h"

#include "storage/instrumentkinds/InstrumentFileNames.h"
#include "storage/cache/CacheJournals.h"
#include "storage/selection/Libraries.h"

void CheckShellLibraries() {
    // The libraries the program relies on are reported when missing.
    NLibraries::CheckLibraries({0, 1, 2, 3, 4, 5, 8}, true);
}

void ReleaseFileLayerServices() {
    FreeInstrumentLibraries();
    RemoveEmptyCacheJournals();
}
