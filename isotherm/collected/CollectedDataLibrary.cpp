#include "isotherm/collected/CollectedDataLibrary.h"

#include "isotherm/collected/CollectedDataBase.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "isotherm/collected/GasCollPressTable.h"

void RegisterCollectedDataLibrary()
{
    // The first description of a class stays, so a repeated call changes nothing.
    RegisterCollectedDataBaseDescription();
    RegisterGasCollPressTableDescription();
    RegisterGasAdsCollectedDataDescription();
}
