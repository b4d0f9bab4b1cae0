// Quantities dosed computed back: for points stored as quantities adsorbed only, and
// the load-time upgrades of older records of the family with flag 1031.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "conditions/freespace/FreeSpaceType.h"
#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "tests/isotherm/collected/ReportSectionSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

using collected_test::S4850Section;

void ExpectRelative(double actual, double expected, const char* what)
{
    EXPECT_NEAR(actual, expected, 1e-12 * std::fabs(expected)) << what;
}

// Relative pressures 0.05 to 0.30 of Po 760 with 20 to 35 cm3 STP/g.
TEST(ReductionRecompute, QuantityDosedFromQuantityAdsorbedAndBack)
{
    S4850Section s;
    const std::vector<double> pressures = {38, 76, 152, 228};
    const std::vector<double> adsorbed = {20, 25, 30, 35};
    const double dosed[] = {12.239926479039202, 16.989080491275775, 24.015071115341037, 31.07797187219579};
    std::vector<double> none(4, 0.0);
    s.data.GetPressTable().ReplacePoints(pressures, none, adsorbed, none, 3);
    s.data.RecomputeQuantityDosed(s.data.GetPressTable(), 0.5);
    for (std::uint16_t row = 0; row < 4; ++row)
        ExpectRelative(s.Column(row, 2), dosed[row], "dosed");
    s.data.Recalculate(false);
    for (std::uint16_t row = 0; row < 4; ++row)
        ExpectRelative(s.Column(row, 4), adsorbed[row], "adsorbed");
}

// 30 cm3 at 150 mmHg, stored by a version below 5 and reduced then by the warm and
// cold split to 42.20901356041361 cm3/g: the dose becomes 42.209... x 0.5 +
// (1 + 6.2e-5 x 150) x 45 x 150 / 760 = 30.068684411785753, which the cold free
// space alone reduces to the same quantity.
TEST(ReductionUpgrades, Version5DoseReducesByTheColdFreeSpaceAsBefore)
{
    for (const bool flag1031 : {true, false}) {
        S4850Section s;
        if (flag1031)
            s.data.SetOptionsFor(collected_test::ProgramWithOptions({CGasAdsCollectedData::kFlagColdOffsetOnly}));
        CAdsorptiveDataSubset adsorptive(nullptr, CAdsorptiveDataSubset::kFileBlockId, CStr(u"N2"));
        adsorptive.GetNonidealityFactorRef() = 6.2e-5;
        s.data.SetAdsorptive(&adsorptive);
        s.SetPoints({150}, {30}, 1);
        s.data.UpgradeQuantityDosedV5();
        if (!flag1031) {
            EXPECT_EQ(s.Column(0, 2), 30.0);
            continue;
        }
        ExpectRelative(s.Column(0, 2), 30.068684411785753, "upgraded dose");
        s.data.Recalculate(false);
        ExpectRelative(s.Column(0, 4), 42.20901356041361, "adsorbed");
    }
}

// Conditions of type 5: the warm free space's gas, 16 x 150 x (6.2e-5 x 150 + 1) / 760
// x 759 / 760, is added to the 30 cm3 dosed.
TEST(ReductionUpgrades, Version7AddsTheWarmGasForCalculatedFromBlank)
{
    struct SCase {
        const char* name;
        bool flag1031;
        EnumFreeSpaceType conditions;
        double expected;
    };
    const std::vector<SCase> cases = {
        {"type 5", true, EnumFreeSpaceType::CalculatedFromBlank, 33.183069390581714},
        {"another type", true, EnumFreeSpaceType::Entered, 30.0},
        {"without flag 1031", false, EnumFreeSpaceType::CalculatedFromBlank, 30.0},
    };
    for (const SCase& c : cases) {
        S4850Section s;
        if (c.flag1031)
            s.data.SetOptionsFor(collected_test::ProgramWithOptions({CGasAdsCollectedData::kFlagColdOffsetOnly}));
        CAdsorptiveDataSubset adsorptive(nullptr, CAdsorptiveDataSubset::kFileBlockId, CStr(u"N2"));
        adsorptive.GetNonidealityFactorRef() = 6.2e-5;
        s.data.SetAdsorptive(&adsorptive);
        s.SetPoints({150}, {30}, 1);
        s.data.UpgradeQuantityDosedV7(c.conditions);
        ExpectRelative(s.Column(0, 2), c.expected, c.name);
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
