// The preset sets of surface-area points going into an interpolation table: only into its
// leading rising run, without duplicates there.
#include "reports/framework/SurfaceAreaPresets.h"

#include <gtest/gtest.h>

#include <vector>

#include "conditions/tables/PressureTable.h"

namespace VESTRA_TEST_FILE {

namespace {

// Reads back just the relative pressure of each row, in table order. The cases compare these lists
// exactly, so a wrong position fails as surely as a wrong value.
std::vector<double> Rows(const CPressureTable& table)
{
    std::vector<double> rows;
    for (std::uint16_t i = 0; i < table.GetCount(); ++i)
        rows.push_back(*table.GetRow(i).GetColumn(NPressureData::relativePressure));
    return rows;
}

void Fill(CPressureTable& table, const std::vector<double>& rows)
{
    // Emptied first, so that the table holds the rows of the case and nothing it held before.
    table.SetSize(0);
    for (const double p : rows)
        table.InsertRow(CPressureData(0.0, p, 0.0), table.GetCount());
}

}  // namespace

TEST(SurfaceAreaPresets, InsertsIntoTheRisingRun)
{
    struct SCase {
        std::vector<double> before;
        std::uint16_t set;
        std::vector<double> after;
    };
    // In the third case the run is 0.1, 0.2, 0.5 and ends before 0.4. The 0.3 of set 1 goes
    // between 0.2 and 0.5, and 0.4 keeps its place behind the run.
    const SCase cases[] = {
        {{1e-9}, 3, {0.06, 0.08, 0.12, 0.16, 0.2}},  // the empty grid's placeholder goes
        {{0.3}, 1, {0.3}},
        {{0.1, 0.2, 0.5, 0.4}, 1, {0.1, 0.2, 0.3, 0.5, 0.4}},
        {{0.5, 0.3}, 1, {0.3, 0.5, 0.3}},  // only the run (0.5) is searched for duplicates
        {{0.5, 0.3}, 2, {0.08, 0.14, 0.2, 0.5, 0.3}},
        {{0.2, 0.1}, 1, {0.2, 0.3, 0.1}},  // above a one-row run: right after it
        {{0.02, 0.05, 0.08}, 4, {0.01, 0.02, 0.03, 0.05, 0.06, 0.08, 0.1}},
        {{0.1, 0.3, 0.25}, 3, {0.06, 0.08, 0.1, 0.12, 0.16, 0.2, 0.3, 0.25}},
        {{0.3000000005}, 1, {0.3000000005}},  // within 1e-9: the same pressure
        {{0.1, 0.2}, 0, {0.1, 0.2}},
        {{0.1, 0.2}, 5, {0.1, 0.2}},
        {{}, 1, {0.3}},
    };
    const CTableReportList reports;
    for (const SCase& c : cases) {
        CPressureTable table(reports);
        Fill(table, c.before);
        InsertSurfaceAreaSet(table, c.set);
        EXPECT_EQ(Rows(table), c.after) << "set " << c.set << ", " << c.before.size() << " rows before";
        // Old and inserted rows alike must have zero in the other two columns: a preset brings a
        // relative pressure and no measurement.
        for (std::uint16_t i = 0; i < table.GetCount(); ++i) {
            EXPECT_EQ(*table.GetRow(i).GetColumn(NPressureData::measuredPressure), 0.0);
            EXPECT_EQ(*table.GetRow(i).GetColumn(NPressureData::volumeAdsorbed), 0.0);
        }
    }
}

TEST(SurfaceAreaPresets, EndOfTheLeadingRisingRun)
{
    struct SCase {
        std::vector<double> rows;
        int end;
    };
    // The end is the index of the run's last row, not one past it: 0.1, 0.2, 0.5, 0.4 gives 2, a
    // single row gives 0, and an empty table gives -1.
    const SCase cases[] = {{{}, -1}, {{0.4}, 0}, {{0.1, 0.2, 0.5, 0.4}, 2}, {{0.5, 0.3}, 0}, {{0.1, 0.2}, 1}};
    const CTableReportList reports;
    for (const SCase& c : cases) {
        CPressureTable table(reports);
        Fill(table, c.rows);
        EXPECT_EQ(LeadingRunEnd(table), c.end);
    }
}

}  // namespace VESTRA_TEST_FILE
