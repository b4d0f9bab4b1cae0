#include "conditions/ConditionsLibrary.h"

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/dosing/GasAdsAnalysisBackf.h"
#include "conditions/dosing/GasAdsDoseOpt.h"
#include "conditions/equil/GasAdsAnalysisEquil.h"
#include "conditions/pot/PoAndTDC.h"
#include "conditions/prep/GasAdsAnalysisPrep.h"
#include "conditions/tables/PressureTableBase.h"

void RegisterConditionsLibrary()
{
    // The first description of a class stays, so a repeated call changes nothing.
    RegisterPressureTableDescriptions();  // with the points' descriptions
    RegisterAdsorptiveDescriptions();
    RegisterPoAndTDCDescriptions();
    RegisterEquilibrationDescriptions();
    RegisterAnalysisPrepDescriptions();
    RegisterDoseOptDescriptions();
    RegisterAnalysisBackfDescriptions();
}
