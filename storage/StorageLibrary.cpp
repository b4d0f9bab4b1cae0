#include "storage/StorageLibrary.h"

#include "storage/accounts/AccountEnvironmentNames.h"
#include "storage/files/FileTypeData.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"
#include "storage/options/SubsetOptions.h"
#include "storage/reflection/PointType.h"
#include "storage/scriptservices/ServiceTestControllerDescriptors.h"

// Each step is safe to repeat, so a test that rebuilt one table gets it again.
void RegisterStorageLibrary()
{
    BuildFileTypeTable();
    GetInstrumentFileNames(kAnalyserKind);
    GetInstrumentFileNames(kDegasStationKind);
    GetAccountEnvironmentNames();
    GetServiceTestControllerDescriptors();
    RegisterPointType();
    BuildSubsetOptionTables();
}
