#pragma once
// A sample whose reduced quantity adsorbed is the quantity dosed: mass 1 g, no free
// space, Po entered as 760 mmHg at 77.35 K, the conditions handed to the collected data
// as an analysis start does. For the tests that write sample files with known isotherms.
#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "conditions/freespace/GasAdsFreespace.h"
#include "conditions/pot/PoAndTDC.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "sample/document/GasAdsSample.h"
#include "sample/info/GasAdsSmpInfo.h"

// The collected data to set the points into.
inline CGasAdsCollectedData& SetDirectDoseConditions(CGasAdsSample& sample)
{
    sample.GetSmpInfo()->m_mass.m_sampleMass.SetRawValue(1.0);
    CGasAdsAnalysisCond& conditions = *sample.GetAnalysisCond();
    conditions.PoAndT.PoType = 0;
    conditions.PoAndT.enteredPo.SetRawValue(760.0);
    conditions.PoAndT.temperatureType = 0;
    conditions.PoAndT.enteredTemperature.SetRawValue(77.35);
    conditions.FreeSpace.FreeSpaceType = EnumFreeSpaceType::Entered;
    conditions.FreeSpace.WarmFreeSpace.SetRawValue(0.0);
    conditions.FreeSpace.ColdFreeSpace.SetRawValue(0.0);
    const CAnalysisCondAdsorptiveData& adsorptive = *sample.GetAnalysisAdsorptive();
    CGasAdsCollectedData& data = *sample.GetGasAdsCollectedData();
    data.SetAnalysisConditions(conditions.PoAndT, conditions.FreeSpace, 0, 0.0, adsorptive.GetFpiFileName(),
                               adsorptive.GetCompressibilityData(), 0.0);
    return data;
}
