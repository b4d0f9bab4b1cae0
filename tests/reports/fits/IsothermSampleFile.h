#pragma once
// A sample file whose isotherm is known by hand: mass 1 g, no free space, Po entered as
// 760 mmHg at 77.35 K, so the quantity adsorbed of each point is the quantity dosed.
// Adsorption points at 10, 20, ... mmHg with capacity x pressure, then two desorption
// points going back down.

#include <gtest/gtest.h>

#include <cstdint>

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "conditions/freespace/GasAdsFreespace.h"
#include "conditions/pot/PoAndTDC.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsSample.h"
#include "sample/info/GasAdsSmpInfo.h"

inline void WriteIsothermSample(CFileManager& manager, const CFileSpec& file, double capacity, int adsorptionPoints)
{
    auto sample = CreateGasAdsSample(manager, file, 4);
    EXPECT_TRUE(sample->IsOpen());
    sample->GetSmpInfo()->m_mass.m_sampleMass.SetRawValue(1.0);
    CGasAdsAnalysisCond& conditions = *sample->GetAnalysisCond();
    conditions.PoAndT.PoType = 0;
    conditions.PoAndT.enteredPo.SetRawValue(760.0);
    conditions.PoAndT.temperatureType = 0;
    conditions.PoAndT.enteredTemperature.SetRawValue(77.35);
    conditions.FreeSpace.FreeSpaceType = EnumFreeSpaceType::Entered;
    conditions.FreeSpace.WarmFreeSpace.SetRawValue(0.0);
    conditions.FreeSpace.ColdFreeSpace.SetRawValue(0.0);
    const CAnalysisCondAdsorptiveData& adsorptive = *sample->GetAnalysisAdsorptive();
    CGasAdsCollectedData& data = *sample->GetGasAdsCollectedData();
    data.SetAnalysisConditions(conditions.PoAndT, conditions.FreeSpace, 0, 0.0, adsorptive.GetFpiFileName(),
                               adsorptive.GetCompressibilityData(), 0.0);
    const int total = adsorptionPoints > 0 ? adsorptionPoints + 2 : 0;
    for (int row = 0; row < total; ++row) {
        const bool adsorption = row < adsorptionPoints;
        const double pressure = adsorption ? 10.0 * (row + 1) : 10.0 * (total - row);
        data.SetPoint(static_cast<std::uint16_t>(row), pressure, capacity * pressure,
                      static_cast<std::uint16_t>(row + 1), adsorption);
    }
    EXPECT_NE(sample->Save(CFileSpec::Empty()), 0);
}
