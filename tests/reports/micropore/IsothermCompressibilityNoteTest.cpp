// The isotherm report's note on the gas compressibility at the top of the adsorption
// branch: the run's "completed" line where the compressibility holds at the analysis
// temperature, the temperature it was taken at where only a nearby temperature had one,
// and its absence where none had.
#include <gtest/gtest.h>

#include <string>

#include "core/text/Str.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "reports/framework/isodata/CollectedPoints.h"
#include "conditions/tables/PressureTable.h"
#include "tests/isotherm/models/FreeSpaceFakeGas.h"
#include "tests/reports/micropore/IsothermSampleFixture.h"

namespace VESTRA_TEST_FILE {

using namespace isotherm_test;

namespace {

constexpr double kAnalysisTemperature = 77.35;
constexpr std::uint16_t kCelsius = 56;
constexpr std::uint16_t kKelvin = 57;

// Z = 0.99 at the analysis temperature below `liquidFrom` mmHg and none above it; past that
// the pressure saturates at `saturation` K, where Z is 0.95.
class CCondensingGas : public CFakeGas {
public:
    CCondensingGas(double liquidFrom, double saturation)
        : CFakeGas(0.0), m_liquidFrom(liquidFrom), m_saturation(saturation)
    {
    }
    double Compressibility(double p, double t) const override
    {
        if (t == kAnalysisTemperature) return p < m_liquidFrom ? 0.99 : 0.0;
        return t == m_saturation ? 0.95 : 0.0;
    }
    bool SaturationTemperature(double& temperature, double, bool) const override
    {
        temperature = m_saturation;
        return true;
    }

private:
    double m_liquidFrom;
    double m_saturation;
};

class CCollected : public ICollectedPoints {
public:
    CCollected(const CTableReportList& reports, const CGasCompressibilityBase& gas) : table(reports), m_gas(gas) {}
    CPressureTable& GetCollectedTable() override { return table; }
    std::uint16_t GetPointCount() const override { return 6; }
    const CGasCompressibilityBase& GetActiveCompressibilityTable() const override { return m_gas; }
    CPressureTable table;

private:
    const CGasCompressibilityBase& m_gas;
};

struct SNoteCase {
    double liquidFrom;   // mmHg from which the analysis temperature has no Z
    double saturation;   // K where the top point's 400 mmHg (TwoBranches) saturates
    std::uint16_t unit;  // the temperature unit shown
    std::string note;    // the run's last line
};

class IsothermCompressibilityNote : public IsothermRun, public ::testing::WithParamInterface<SNoteCase> {
protected:
    ~IsothermCompressibilityNote() override { GetBaseUnits().SetActiveChoice(AbsAnlTemp_T::Instance(), kKelvin); }
};

const SNoteCase kCases[] = {
    // Z at the analysis temperature: the run completed without remark.
    {500.0, 75.0, kKelvin, CStr(5420u).ToUtf8()},
    // None at 77.35 K; 400 mmHg saturates at 76.10 K, 1.25 K below.
    {300.0, 76.10, kKelvin, "The compressibility was taken -1.250 K away from the analysis temperature. "},
    // In degrees Celsius the difference is the same 1.25 degrees, not -274.400.
    {300.0, 76.10, kCelsius, "The compressibility was taken -1.250 \u00B0C away from the analysis temperature. "},
    // A difference that the report's three decimals show as 0 is no remark.
    {300.0, 77.3504, kKelvin, CStr(5420u).ToUtf8()},
    // Saturation 9.35 K away is past the fallback's range: no compressibility at all.
    {300.0, 68.0, kKelvin, CStr(5486u).ToUtf8()},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Cases, IsothermCompressibilityNote, ::testing::ValuesIn(kCases));

TEST_P(IsothermCompressibilityNote, TheRunNotesWhereTheCompressibilityWasTaken)
{
    const SNoteCase& c = GetParam();
    GetBaseUnits().SetActiveChoice(AbsAnlTemp_T::Instance(), c.unit);
    AddIsotherm(TwoBranches(), 4);
    CCondensingGas gas(c.liquidFrom, c.saturation);
    CCollected collected(*tableLists.front(), gas);
    GAD& isotherm = *list.GetAt(0);
    isotherm.AnalysisTemperature = kAnalysisTemperature;
    isotherm.SetCollectedPoints(&collected);
    EXPECT_TRUE(Run());
    ASSERT_FALSE(Report().GetErrors().empty());
    EXPECT_EQ(Report().GetErrors().back().ToUtf8(), c.note);
    EXPECT_EQ(Report().HasMessages(), c.note != CStr(5420u).ToUtf8());
    isotherm.SetCollectedPoints(nullptr);
}

}  // namespace VESTRA_TEST_FILE
