#include "conditions/ConditionsLibrary.h"

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/collfreespace/GasCollFreespace.h"
#include "conditions/dosing/GasAdsAnalysisBackf.h"
#include "conditions/dosing/GasAdsDoseOpt.h"
#include "conditions/dosing/GasAdsPressureOpt.h"
#include "conditions/equil/GasAdsAnalysisEquil.h"
#include "conditions/freespace/GasAdsFreespace.h"
#include "conditions/pot/PoAndTDC.h"
#include "conditions/pot/PoTable.h"
#include "conditions/prep/GasAdsAnalysisPrep.h"
#include "conditions/tables/PressureTable.h"

void RegisterConditionsLibrary()
{
    // The first description of a class stays, so a repeated call changes nothing.
    RegisterPressureTableDescriptions();  // with the points' descriptions
    RegisterAnalysisPressureTableDescription();
    RegisterAdsorptiveDescriptions();
    RegisterPoAndTDCDescriptions();
    RegisterPoTableDescriptions();
    RegisterEquilibrationDescriptions();
    RegisterAnalysisPrepDescriptions();
    RegisterDoseOptDescriptions();
    RegisterAnalysisBackfDescriptions();
    RegisterFreeSpaceConditionsType();
    RegisterFreeSpaceBlockType();
    RegisterPressureOptDescriptions();
}
