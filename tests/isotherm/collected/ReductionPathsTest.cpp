// The reduction of the collected points against values worked out by hand: relative
// pressures, the thermal-transpiration correction and the quantity adsorbed by each of
// the four paths, with the free-space-factor settings.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "isotherm/gas/CompressibilityDataContainer.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "tests/isotherm/collected/ReportSectionSupport.h"
#include "tests/isotherm/numeric/NumericTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

using collected_test::S4850Section;

void ExpectRelative(double actual, double expected, const char* what, int row)
{
    EXPECT_NEAR(actual, expected, 1e-12 * std::fabs(expected)) << what << " row " << row;
}

// Writes the reduction's settings for one test and takes them back afterwards.
class CReductionSettings {
public:
    CReductionSettings(int disable, int overrideFactor, const char16_t* factor)
    {
        Write(u"Testing", u"DisableFSFactor", CStr(std::to_wstring(disable).c_str()));
        Write(u"Testing", u"OverrideFSFactor", CStr(std::to_wstring(overrideFactor).c_str()));
        Write(u"Private", u"FSFactor", CStr(factor));
        CGasAdsCollectedData::ReloadReductionSettings();
    }
    ~CReductionSettings()
    {
        for (const auto& [section, key] : {std::pair{u"Testing", u"DisableFSFactor"},
                                           std::pair{u"Testing", u"OverrideFSFactor"},
                                           std::pair{u"Private", u"FSFactor"}})
            Write(section, key, CStr());
        CGasAdsCollectedData::ReloadReductionSettings();
    }

private:
    static void Write(const char16_t* section, const char16_t* key, const CStr& value)
    {
        GetProgramSettings().WriteString(CStr(section), CStr(key), value);
    }
};

TEST(ReductionSettings, DefaultsWithoutSettingsFile)
{
    CGasAdsCollectedData::ReloadReductionSettings();
    const auto& settings = CGasAdsCollectedData::GetReductionSettings();
    EXPECT_FALSE(settings.disableFreeSpaceFactor);
    EXPECT_FALSE(settings.overrideFreeSpaceFactor);
    EXPECT_EQ(settings.freeSpaceFactor, 0.003);
    EXPECT_EQ(settings.nonidealityCorrection, 0.0);
    EXPECT_EQ(CGasAdsCollectedData::GetFreeSpaceFactorSetting(), 0.003);
}

TEST(ReductionSettings, OverrideReplacesAndDisableClearsBothStoredValues)
{
    struct SCase {
        int disable, overrideFactor;
        double factor, correction;  // effective, for a section storing 0.0075 and 0.1
    };
    for (const SCase& c : {SCase{0, 0, 0.0075, 0.1}, SCase{0, 1, 0.005, 0.25}, SCase{1, 1, 0.0, 0.0},
                           SCase{1, 0, 0.0075, 0.1}}) {
        CReductionSettings settings(c.disable, c.overrideFactor, u"0.005");
        GetProgramSettings().WriteString(CStr(u"Private"), CStr(u"NonidealityCorrection"), CStr(u"0.25"));
        CGasAdsCollectedData::ReloadReductionSettings();
        S4850Section s;
        s.data.SetFreeSpaceFactor(0.0075);
        s.data.SetNonidealityCorrection(0.1);
        EXPECT_EQ(s.data.GetEffectiveFreeSpaceFactor(), c.factor) << c.disable << c.overrideFactor;
        EXPECT_EQ(s.data.GetEffectiveNonidealityCorrection(), c.correction) << c.disable << c.overrideFactor;
        GetProgramSettings().WriteString(CStr(u"Private"), CStr(u"NonidealityCorrection"), CStr());
    }
}

// The program's own files: option 7181 with the block's nonideality switch, so the
// warm and cold split with the nonideality factor (path 3).
TEST(ReductionPaths, FreeSpaceModelWithNonideality)
{
    struct SCase {
        const char* name;
        double storedFactor;
        int disable, overrideFactor;
        const char16_t* settingFactor;
        std::vector<std::pair<int, double>> adsorbed;  // row, cm3 STP/g
    };
    const std::vector<SCase> cases = {
        {"stored 0.0075", 0.0075, 0, 0, u"", {{0, 18.1016224790392}, {1, 42.20901356041361}, {2, 147.1106844609825}}},
        {"stored 0.003",
         0.003,
         0,
         0,
         u"",
         {{0, 18.078432024997912}, {1, 42.13944219828974}, {2, 146.83239901248703}}},
        {"override 0.005", 0.0075, 0, 1, u"0.005", {{1, 42.17036280367813}}},
        {"override and disable", 0.0075, 1, 1, u"0.005", {{1, 42.09306129020716}}},
    };
    for (const SCase& c : cases) {
        CReductionSettings settings(c.disable, c.overrideFactor, c.settingFactor);
        S4850Section s;
        s.data.SetFreeSpaceFactor(c.storedFactor);
        s.SetPoints({50, 150, 600}, {12, 30, 110}, 3);
        EXPECT_EQ(s.data.Recalculate(false), 0) << c.name;
        const double relative[] = {0.06578947368421052, 0.19736842105263158, 0.7894736842105263};
        for (int row = 0; row < 3; ++row) {
            ExpectRelative(s.Column(row, 1), relative[row], c.name, row);
            EXPECT_EQ(s.Column(row, 3), s.Column(row, 0)) << c.name << " row " << row;
        }
        for (const auto& [row, expected] : c.adsorbed)
            ExpectRelative(s.Column(static_cast<std::uint16_t>(row), 4), expected, c.name, row);
        EXPECT_TRUE(s.data.GetPressTable().GetPoints().IsRelativeCalculated());
    }
}

// 30 cm3 dosed at 150 mmHg: (30 - (1 + 6.2e-5 x 150) x 45 x 150 / 760) / 0.5.
TEST(ReductionPaths, ColdFreeSpaceNonidealAndAboveTheCorrectionTemperature)
{
    struct SCase {
        const char* name;
        bool flag1031;
        double temperature;
    };
    for (const SCase& c : {SCase{"flag 1031", true, 77.35}, SCase{"path 3 at 195 K", false, 195.0}}) {
        S4850Section s;
        if (c.flag1031)
            s.data.SetOptionsFor(collected_test::ProgramWithOptions({CGasAdsCollectedData::kFlagColdOffsetOnly}));
        // Under flag 1031 the adsorptive's factor counts, so the block's is made different.
        CAdsorptiveDataSubset adsorptive(nullptr, CAdsorptiveDataSubset::kFileBlockId, CStr(u"N2"));
        adsorptive.GetNonidealityFactorRef() = 6.2e-5;
        if (c.flag1031) {
            s.data.GetFreeSpaceBlock().NonidealityFactor.SetRawValue(1e-3);
            s.data.SetAdsorptive(&adsorptive);
        }
        s.data.GetPoAndT().enteredTemperature.SetRawValue(c.temperature);
        s.SetPoints({150}, {30}, 1);
        s.data.Recalculate(false);
        ExpectRelative(s.Column(0, 4), 42.0716447368421, c.name, 0);
    }
}

// A gas table of two pressures (0, 1000 mmHg) by two temperatures (77.35, 298 K).
CGasCompressibilityTable TwoByTwoTable()
{
    SGasPropertyData d;
    d.criticalTemperature = 126.2;
    d.pressures = numeric_test::VectorOf({0, 1000});
    d.temperatures = numeric_test::VectorOf({77.35, 298});
    d.psat = numeric_test::VectorOf({760, 760});
    d.psub = numeric_test::VectorOf({0, 0});
    d.gamma = numeric_test::VectorOf({0, 0});
    d.vliquid = numeric_test::VectorOf({34.7, 34.7});
    d.z = numeric_test::MatrixOf({{1, 1}, {0.94, 0.999}});
    CGasCompressibilityTable table;
    table.SetData(std::move(d));
    return table;
}

TEST(ReductionPaths, Compressibility)
{
    struct SCase {
        const char* name;
        bool table;
        std::uint16_t useFSCorrection;
        double expected;
    };
    const std::vector<SCase> cases = {
        {"table", true, 0, 146.6324154413779},
        {"table with the liquid volume", true, 1, 147.29130522764788},
        {"empty table", false, 0, 148.94736842105263},
    };
    for (const SCase& c : cases) {
        S4850Section s;
        s.data.SetOptionsFor(collected_test::ProgramWithOptions({}));
        CAdsorptiveDataSubset adsorptive(nullptr, CAdsorptiveDataSubset::kFileBlockId, CStr(u"N2"));
        adsorptive.GetDensityConversionFactorRef() = 0.0015468;
        s.data.SetAdsorptive(&adsorptive);
        CCompressibilityDataContainer& container = s.data.GetCompressibilityContainer();
        if (c.table)
            container.SetTable(TwoByTwoTable());
        container.useFSCorrection = c.useFSCorrection;
        s.SetPoints({600}, {110}, 1);
        s.data.Recalculate(false);
        ExpectRelative(s.Column(0, 4), c.expected, c.name, 0);
    }
}

// A quasi-equilibrium run that brought no reference pair (no analyser of this program
// reports one) reduces through its free-space model, the entered one, as an entered free
// space would: 110 cm3 STP dosed at 600 mmHg less the 45 cm3 cold free space's 35.526 cm3
// of ideal gas, over 0.5 g. With a pair the table's path takes the point.
TEST(ReductionPaths, AQuasiEquilibriumRunWithoutItsPairsReducesWithTheEnteredFreeSpace)
{
    for (const bool pair : {false, true}) {
        S4850Section s;
        s.data.SetOptionsFor(collected_test::ProgramWithOptions({}));
        CGasCollFreespace& freeSpace = s.data.GetFreeSpaceBlock();
        freeSpace.FreeSpaceType = EnumFreeSpaceType::QuasiEquilibrium;
        if (pair)
            freeSpace.QuasiTable.Append(CQuasiPalisadePoint());
        s.SetPoints({600}, {110}, 1);
        s.data.Recalculate(false);
        if (pair)
            EXPECT_NE(s.Column(0, 4), 148.94736842105263);
        else
            ExpectRelative(s.Column(0, 4), (110.0 - 45.0 * 600.0 / 760.0) / 0.5, "no pair", 0);
    }
}

// Tube 9.53 mm, hard-sphere diameter 3.86 A, 77.35 K against 298 K: the correction
// stops at the first point whose factor reaches 0.99 (1.0 mmHg here).
TEST(ReductionPaths, ThermalTranspirationUntilTheFactorReachesTheThreshold)
{
    S4850Section s;
    CAdsorptiveDataSubset adsorptive(nullptr, CAdsorptiveDataSubset::kFileBlockId, CStr(u"N2"));
    adsorptive.GetHardSphereDiameterRef() = 3.86;
    s.data.SetAdsorptive(&adsorptive);
    CGasAdsReportOpt options(static_cast<CCoordSubset*>(nullptr), {});
    options.SetInsideDiameterOfTube(9.53);
    s.data.SetReportOptions(&options);
    const std::vector<double> pressures = {0.001, 0.01, 0.05, 0.1, 1.0, 10};
    const double corrected[] = {0.0005848165618432459, 0.007921635942799718, 0.04823795371047326, 0.09888510162172,
                                1.0, 10};
    s.SetPoints(pressures, std::vector<double>(pressures.size(), 1.0), 6);

    s.data.UpdateThermTransCorrection();  // the report options' switch is off
    for (std::uint16_t row = 0; row < 6; ++row)
        EXPECT_EQ(s.Column(row, 3), pressures[row]);

    options.SetUseThermTransCorrection(1);
    s.data.UpdateThermTransCorrection();
    for (std::uint16_t row = 0; row < 6; ++row) {
        ExpectRelative(s.Column(row, 3), corrected[row], "corrected", row);
        ExpectRelative(s.Column(row, 1), corrected[row] / 760, "relative", row);
        EXPECT_EQ(s.Column(row, 0), pressures[row]);
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
