/*
 * Sets up the storage library's tables and descriptions in one call. The results of the Get
 * functions are dropped, so here they count only for what calling them does.
 */
#include "storage/registration/StorageRegistration.h"

#include "storage/accounts/AccountEnvironmentNames.h"
#include "storage/files/FileTypeData.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"
#include "storage/reflection/PointType.h"
#include "storage/scriptservices/ServiceTestControllerDescriptors.h"

void RegisterStorageLibrary()
{
    BuildFileTypeTable();
    GetInstrumentFileNames(kAnalyserKind);
    GetInstrumentFileNames(kDegasStationKind);
    GetAccountEnvironmentNames();
    GetServiceTestControllerDescriptors();
    RegisterPointType();
}
