#pragma once
// Sample files whose isotherm is known by hand (see SetDirectDoseConditions): the
// quantity adsorbed of each point is the quantity dosed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "isotherm/collected/GasAdsCollectedData.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsSample.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "tests/sample/document/DirectDoseSample.h"

// A sample of the adsorption points (pressure in mmHg, quantity dosed in cm3 STP) followed
// by `desorption` points (at most as many) back down through the first that many of them
// (the last of them first); a collected-data type other than 0 is stored with it; prepare sets up the rest.
inline void WriteSampleOfPoints(CFileManager& manager, const CFileSpec& file,
                                const std::vector<std::pair<double, double>>& adsorption, int desorption,
                                std::uint16_t collectedDataType = 0,
                                const std::function<void(CGasAdsSample&)>& prepare = {})
{
    auto sample = CreateGasAdsSample(manager, file, 4);
    EXPECT_TRUE(sample->IsOpen());
    if (prepare)
        prepare(*sample);
    if (collectedDataType != 0)
        sample->GetSmpInfo()->m_collectedDataType = collectedDataType;
    CGasAdsCollectedData& data = SetDirectDoseConditions(*sample);
    const int count = static_cast<int>(adsorption.size());
    // The desorption branch goes back down through adsorption points only.
    desorption = std::min(desorption, count);
    for (int row = 0; row < count + desorption; ++row) {
        const bool up = row < count;
        const auto& [pressure, quantity] = adsorption[static_cast<std::size_t>(up ? row : desorption - 1 - (row - count))];
        data.SetPoint(static_cast<std::uint16_t>(row), pressure, quantity, static_cast<std::uint16_t>(row + 1), up);
    }
    EXPECT_NE(sample->Save(CFileSpec::Empty()), 0);
}

// Adsorption points at 10, 20, ... mmHg with capacity x pressure, then two desorption
// points going back down (none without adsorption points).
inline void WriteIsothermSample(CFileManager& manager, const CFileSpec& file, double capacity, int adsorptionPoints)
{
    std::vector<std::pair<double, double>> points;
    for (int row = 0; row < adsorptionPoints; ++row)
        points.emplace_back(10.0 * (row + 1), capacity * 10.0 * (row + 1));
    WriteSampleOfPoints(manager, file, points, adsorptionPoints > 0 ? 2 : 0);
}
