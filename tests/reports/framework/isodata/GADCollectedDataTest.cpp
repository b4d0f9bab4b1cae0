// What an isotherm reads of the collected data it was filled from, through a fake: the
// compressibility at the top of the adsorption branch and whether the isotherm holds
// fewer rows than the collected table.
#include "reports/framework/isodata/GAD.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "reports/framework/isodata/CollectedPoints.h"
#include "tests/conditions/tables/TableFixtures.h"
#include "tests/isotherm/models/FreeSpaceFakeGas.h"

namespace VESTRA_TEST_FILE {

namespace {

constexpr double kAnalysisTemperature = 77.0;

// Z = 1 - p / 10000 at 77 K below 500 mmHg, none at 77 K from 500 on (past the
// condensation line), 0.9 at 75.5 K; p saturates at the given temperature.
class CTopGas : public CFakeGas {
public:
    explicit CTopGas(double saturation) : CFakeGas(0.9), m_saturation(saturation) {}
    double Compressibility(double p, double t) const override
    {
        if (t == kAnalysisTemperature)
            return p < 500.0 ? 1.0 - p * 1e-4 : 0.0;
        return t == 75.5 ? 0.9 : 0.0;
    }
    bool SaturationTemperature(double& temperature, double, bool) const override
    {
        temperature = m_saturation;
        return true;
    }

private:
    double m_saturation;
};

class CFakeCollected : public ICollectedPoints {
public:
    CFakeCollected(const CTableReportList& reports, double saturation, std::uint16_t rows)
        : table(reports), gas(saturation), m_rows(rows)
    {
    }
    CPressureTable& GetCollectedTable() override { return table; }
    std::uint16_t GetPointCount() const override { return m_rows; }
    const CGasCompressibilityBase& GetActiveCompressibilityTable() const override { return gas; }

    CPressureTable table;
    CTopGas gas;

private:
    std::uint16_t m_rows;
};

// Rows at the relative pressures; the absolute pressure is 760 times the relative.
void Fill(CPressureTable& table, const std::vector<double>& relative)
{
    table.SetSize(0);
    for (const double p : relative)
        table.InsertRow(CPressureData(760.0 * p, p, 10.0), table.GetCount());
}

}  // namespace

TEST(GADCollectedData, CompressibilityAtTheLastAdsorptionPoint)
{
    struct SCase {
        double top;         // relative pressure of the last adsorption point
        double saturation;  // where the fake gas says that pressure saturates
        double z;
        double offset;
    };
    const SCase cases[] = {
        {0.5, 75.5, 1.0 - 380.0e-4, 0.0},  // 380 mmHg at 77 K
        {0.9, 75.5, 0.9, -1.5},            // 684 mmHg has none at 77 K: 75.5 K answers
        {0.9, 70.0, 0.0, 0.0},             // 7 K away is too far: none
    };
    CFakeReportType bet{103, true};
    const CTableReportList reports{{&bet}};
    for (const SCase& c : cases) {
        CFakeCollected collected(reports, c.saturation, 4);
        GAD data(nullptr, reports);
        data.AnalysisTemperature = kAnalysisTemperature;
        // Three adsorption points, the turning point shared with one desorption point.
        Fill(data.Points, {0.1, 0.3, c.top, 0.2});
        data.AdsorptionCount = 3;
        data.DesorptionCount = 2;
        data.SetCollectedPoints(&collected);
        double offset = 9.0;
        EXPECT_NEAR(data.GetCompressibilityAtTop(&offset), c.z, 1e-15) << c.top << " " << c.saturation;
        EXPECT_NEAR(offset, c.offset, 1e-12);
        EXPECT_NEAR(data.GetCompressibilityAtTop(), c.z, 1e-15);
    }

    // No adsorption point, or no collected data: 0 and no offset.
    CFakeCollected collected(reports, 75.5, 4);
    GAD empty(nullptr, reports);
    empty.AnalysisTemperature = kAnalysisTemperature;
    empty.SetCollectedPoints(&collected);
    GAD unfilled(nullptr, reports);
    Fill(unfilled.Points, {0.1, 0.3});
    unfilled.AdsorptionCount = 2;
    unfilled.AnalysisTemperature = kAnalysisTemperature;
    for (const GAD* data : {&empty, &unfilled}) {
        double offset = 9.0;
        EXPECT_EQ(data->GetCompressibilityAtTop(&offset), 0.0);
        EXPECT_EQ(offset, 0.0);
    }
}

TEST(GADCollectedData, TrimmedWhenBothTablesHoldFewerRowsThanTheCollectedTable)
{
    struct SCase {
        std::uint16_t collectedRows, firstCycleRows, allRows;
        bool trimmed;
    };
    const SCase cases[] = {
        {4, 4, 0, false},  // one cycle, every row
        {6, 4, 0, true},   // two rows collected since the fill
        {6, 4, 6, false},  // a cut first cycle, every row among all points
        {6, 6, 0, false},
        {6, 4, 5, true},
    };
    CFakeReportType bet{103, true};
    const CTableReportList reports{{&bet}};
    for (const SCase& c : cases) {
        CFakeCollected collected(reports, 75.5, c.collectedRows);
        GAD data(nullptr, reports);
        Fill(data.Points, std::vector<double>(c.firstCycleRows, 0.5));
        Fill(data.AllPoints, std::vector<double>(c.allRows, 0.5));
        data.SetCollectedPoints(&collected);
        EXPECT_EQ(data.IsTrimmed(), c.trimmed) << c.collectedRows << " " << c.firstCycleRows << " " << c.allRows;
    }
    // Without collected data nothing tells.
    GAD alone(nullptr, reports);
    EXPECT_FALSE(alone.IsTrimmed());
}

}  // namespace VESTRA_TEST_FILE
