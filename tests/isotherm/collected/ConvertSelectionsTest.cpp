// Old files' per-report point selections become report pressure ranges with single
// points excluded inside them.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

#include "isotherm/collected/GasCollPressTable.h"
#include "isotherm/collected/SelectionRange.h"
#include "isotherm/range/PressureRange.h"
#include "reports/model/options/ReportList.h"

namespace VESTRA_TEST_FILE {

namespace {

// A report type that keeps a range and, for the summary, chosen pressures.
class CRangeReport : public CPointReportType {
public:
    // The range starts as 5 to 6, which no conversion in these tests produces, so a report that
    // was left alone can be recognised.
    explicit CRangeReport(ReportID number, std::uint16_t relative = 1) : range(5.0, 6.0, relative), m_number(number)
    {
    }
    ReportID GetReportNumber() const override { return m_number; }
    bool TakesPointExclusions() const override { return true; }
    CPressureRange* GetPressureRange() override { return &range; }
    const CPressureRange* GetPressureRange() const override { return &range; }
    // Kept by index, 0 for adsorption and 1 for desorption. A test reading an index that was never
    // set gets an exception from at() and no silent zero.
    void SetChosenPressure(int index, double pressure) override { chosen[index] = pressure; }

    CPressureRange range;
    std::map<int, double> chosen;

private:
    ReportID m_number;
};

// A report type of the sample's report options, as the report side makes them.
class CListedReport : public CReportTypeBase, public CPointReportType {
public:
    // The cast gives the null a pointer type, so that it names the constructor meant.
    explicit CListedReport(ReportID number) : CReportTypeBase(static_cast<CCoordSubset*>(nullptr), 0), m_number(number)
    {
    }
    // Fixed answers that make the class complete; the tests look at the range that is reached
    // through the report number.
    std::uint16_t GetBlockId() const override { return 0; }
    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return 1; }
    std::uint16_t ReadBody(std::istream&) override { return 1; }
    std::uint16_t WriteBody(std::ostream&) const override { return 1; }
    CStr GetTypeName() const override { return {}; }
    CStr GetOptionsTitle() const override { return {}; }
    bool CanEdit() const override { return false; }
    CStr GetReportName() const override { return {}; }
    ReportID GetReportNumber() const override { return m_number; }
    bool TakesPointExclusions() const override { return true; }
    CPressureRange* GetPressureRange() override { return &range; }
    const CPressureRange* GetPressureRange() const override { return &range; }

    CPressureRange range;

private:
    ReportID m_number;
};

// BET (103) at bit 0, desorption t-plot (107) at bit 1, summary (100) at bit 2.
class ConvertSelectionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Adsorption 0.05 .. 0.4, desorption from the top 0.4 down.
        const std::vector<double> relative{0.05, 0.1, 0.2, 0.3, 0.4, 0.3, 0.2};
        // Row 4, at 0.4, is the last adsorption point and also the start of the desorption branch.
        // Pressures are the relative ones times 1000, and the relative column is filled separately
        // because SetPoint is not given it.
        for (std::uint16_t row = 0; row < relative.size(); ++row) {
            ASSERT_TRUE(table.SetPoint(row, 1000.0 * relative[row], 1.0, 0, row < 5 ? 1 : 0));
            *table.GetPoints().GetRow(row).GetColumn(NPressureData::relativePressure) = relative[row];
        }
        ASSERT_EQ(table.GetAdsorptionCount(), 5);
    }

    // Before the conversion a set bit means that the report uses the point, although the setter
    // speaks of exclusion. The conversion turns this round: afterwards a set bit leaves the point
    // out.
    void Select(std::uint16_t bit, const std::vector<std::uint16_t>& rows)
    {
        for (const std::uint16_t row : rows)
            table.GetPoints().GetRow(row).SetExcluded(bit, true);
    }
    std::vector<bool> Bits(std::uint16_t bit) const
    {
        std::vector<bool> bits;
        for (std::uint16_t row = 0; row < table.GetPointCount(); ++row)
            bits.push_back(table.GetPoints().GetRow(row).IsExcluded(bit));
        return bits;
    }
    // The returned function holds a pointer to the fixture and must not outlive it. A number that
    // none of the three reports has gives null.
    CGasCollPressTable::ReportTypeFinder Finder()
    {
        return [this](ReportID number) -> CPointReportType* {
            for (CRangeReport* report : {&bet, &desorption, &summary}) {
                if (report->GetReportNumber() == number)
                    return report;
            }
            return nullptr;
        };
    }

    CRangeReport bet{103};
    CRangeReport desorption{107};
    CRangeReport summary{100};
    // Declared after the reports whose addresses it takes. A report's place in this list is its
    // bit number in the rows.
    CGasCollPressTable table{CTableReportList({&bet, &desorption, &summary})};
};

}  // namespace

TEST(SelectionRange, SelectedRowsBoundHalfWayToTheirNeighbours)
{
    const std::vector<double> values{0.05, 0.1, 0.2, 0.3, 0.4};
    // Rows 1 to 3 are chosen, so the bounds lie midway to rows 0 and 4: (0.05 + 0.1) / 2 = 0.075
    // and (0.3 + 0.4) / 2 = 0.35.
    const SSelectionRange block = RangeOfSelection(values, {false, true, true, true, false}, true, 1.0);
    EXPECT_DOUBLE_EQ(block.lower, 0.075);
    EXPECT_DOUBLE_EQ(block.upper, 0.35);
    EXPECT_EQ(block.excluded, (std::vector<bool>{false, false, false, false, false}));

    // The range spans from the first chosen row to the last. Row 2 lies inside it unchosen and
    // becomes an exclusion; rows 0 and 4 lie outside and need none.
    const SSelectionRange gap = RangeOfSelection(values, {false, true, false, true, false}, true, 1.0);
    EXPECT_DOUBLE_EQ(gap.lower, 0.075);
    EXPECT_DOUBLE_EQ(gap.upper, 0.35);
    EXPECT_EQ(gap.excluded, (std::vector<bool>{false, false, true, false, false}));

    // Without a chosen row both bounds are the top that was passed in, which leaves a range of no
    // width.
    const SSelectionRange none = RangeOfSelection(values, {false, false, false, false, false}, true, 1000.0);
    EXPECT_EQ(none.lower, 1000.0);
    EXPECT_EQ(none.upper, 1000.0);
}

TEST(SelectionRange, BranchEndsBoundAtZeroAndTheTop)
{
    const std::vector<double> values{0.1, 0.2, 0.3};
    // The first and last rows have no neighbour beyond them, so 0 and the given top take the place
    // of the midpoints.
    const SSelectionRange ascending = RangeOfSelection(values, {true, true, true}, true, 1.0);
    EXPECT_EQ(ascending.lower, 0.0);
    EXPECT_EQ(ascending.upper, 1.0);
    // A descending branch: its start is the top, its end 0.
    const std::vector<double> falling{0.4, 0.3, 0.2};
    // In a falling branch the first row is bounded by the top, and the last chosen one by the
    // midpoint to the next: (0.3 + 0.2) / 2 = 0.25.
    const SSelectionRange descending = RangeOfSelection(falling, {true, true, false}, false, 1.0);
    EXPECT_DOUBLE_EQ(descending.lower, 0.25);
    EXPECT_EQ(descending.upper, 1.0);
}

TEST_F(ConvertSelectionsTest, AdsorptionReportTakesTheRangeOfItsSelection)
{
    // Relative pressures 0.1 and 0.3 are chosen and 0.2 between them is not.
    Select(0, {1, 3});
    ASSERT_TRUE(table.ConvertSelectionsToRanges(Finder(), true));
    EXPECT_DOUBLE_EQ(bet.range.GetMin(), 0.075);
    EXPECT_DOUBLE_EQ(bet.range.GetMax(), 0.35);
    EXPECT_EQ(bet.range.IsRelative(), 1);
    // The same bit with its new meaning: rows 1 and 3 are cleared because they are used, and row 2
    // is set because it is left out.
    EXPECT_EQ(Bits(0), (std::vector<bool>{false, false, true, false, false, false, false}));
}

TEST_F(ConvertSelectionsTest, DesorptionReportUsesTheDescendingBranch)
{
    // The branch starts at the top point (row 4): 0.4, 0.3, 0.2; rows 5 and 6 chosen.
    Select(1, {5, 6, 1});
    ASSERT_TRUE(table.ConvertSelectionsToRanges(Finder(), true));
    // Row 6 ends the branch, so the lower bound is 0; the upper one is midway between rows 4 and
    // 5, (0.4 + 0.3) / 2 = 0.35. Row 1 belongs to adsorption and has no part in it.
    EXPECT_DOUBLE_EQ(desorption.range.GetMin(), 0.0);
    EXPECT_DOUBLE_EQ(desorption.range.GetMax(), 0.35);
    // The adsorption row's old selection is gone with the conversion.
    EXPECT_EQ(Bits(1), std::vector<bool>(7, false));
}

TEST_F(ConvertSelectionsTest, ReportWithoutSelectionGetsTheTopOnly)
{
    ASSERT_TRUE(table.ConvertSelectionsToRanges(Finder(), true));
    EXPECT_EQ(bet.range.GetMin(), 1.0);
    EXPECT_EQ(bet.range.GetMax(), 1.0);

    // For a range in absolute pressure the top is 1000 instead of 1, and the conversion leaves the
    // range absolute.
    CRangeReport absolute{103, 0};
    CGasCollPressTable points(CTableReportList({&absolute}));
    ASSERT_TRUE(points.SetPoint(0, 10.0, 1.0, 0, 1));
    ASSERT_TRUE(points.ConvertSelectionsToRanges(
        [&absolute](ReportID) -> CPointReportType* { return &absolute; }, true));
    EXPECT_EQ(absolute.range.GetMin(), 1000.0);
    EXPECT_EQ(absolute.range.GetMax(), 1000.0);
    EXPECT_EQ(absolute.range.IsRelative(), 0);
}

TEST_F(ConvertSelectionsTest, SummaryTakesTheLastChosenPointOfEachBranch)
{
    // Rows 1 and 2 are adsorption, so the later one, 0.2, is taken; in desorption row 6, also 0.2,
    // is the only choice.
    Select(2, {1, 2, 6});
    ASSERT_TRUE(table.ConvertSelectionsToRanges(Finder(), true));
    EXPECT_EQ(summary.chosen.at(0), 0.2);
    EXPECT_EQ(summary.chosen.at(1), 0.2);
    // The summary works from the chosen pressures, so its range is opened to 0 to 1 and its bits
    // are cleared, with no exclusions left behind.
    EXPECT_EQ(summary.range.GetMin(), 0.0);
    EXPECT_EQ(summary.range.GetMax(), 1.0);
    EXPECT_EQ(Bits(2), std::vector<bool>(7, false));

    CRangeReport other{100};
    CGasCollPressTable empty(CTableReportList({&other}));
    ASSERT_TRUE(empty.ConvertSelectionsToRanges([&other](ReportID) -> CPointReportType* { return &other; }, true));
    // A branch without a chosen point is reported as -1, which cannot be a pressure.
    EXPECT_EQ(other.chosen.at(0), -1.0);
    EXPECT_EQ(other.chosen.at(1), -1.0);
}

TEST_F(ConvertSelectionsTest, LegacyExcludedFlagsBecomeTheBitsWhenTheSourceSaysSo)
{
    // With source 0 the row's own flag counts and the old bits do not: bits 0 and 1 vanish, and
    // the flag of row 3 becomes its bit. The flag already means exclusion, so no range is derived.
    table.SetSelectionSource(0);
    Select(0, {0, 1});
    table.GetPoints().GetRow(3).SetExcludedFlag(true);
    ASSERT_TRUE(table.ConvertSelectionsToRanges(Finder(), true));
    EXPECT_EQ(Bits(0), (std::vector<bool>{false, false, false, true, false, false, false}));
    EXPECT_EQ(bet.range.GetMin(), 5.0);  // untouched
}

TEST_F(ConvertSelectionsTest, ReportWithoutReportTypeKeepsItsBits)
{
    Select(0, {1});
    // Without a report type there is no range to write to, so the selection is left as it was and
    // the call still succeeds.
    ASSERT_TRUE(table.ConvertSelectionsToRanges([](ReportID) -> CPointReportType* { return nullptr; }, true));
    EXPECT_TRUE(table.GetPoints().GetRow(1).IsExcluded(0));
}

// Only a table read from a first-layout record holds selections; a table that holds
// exclusions (new, refused or of a later record) is never converted unasked.
TEST_F(ConvertSelectionsTest, RunsUnforcedOnlyOnAVersion1Table)
{
    Select(0, {1});
    // The second argument forces the conversion. Without it this table, which was not read from a
    // version 1 record, is refused, and neither the range nor the bits change. Converting would
    // take its exclusions for selections.
    EXPECT_FALSE(table.ConvertSelectionsToRanges(Finder(), false));
    EXPECT_EQ(bet.range.GetMin(), 5.0);
    EXPECT_TRUE(table.GetPoints().GetRow(1).IsExcluded(0));
}

TEST(ConvertSelectionsOfReportOptions, ReportTypesAreFoundByNumber)
{
    CReportListBase reportTypes;
    // The reports live on the stack, so the list must not delete them.
    reportTypes.SetOwning(false);
    // Stands first in the list, so a lookup by position instead of number would change the wrong
    // range.
    CListedReport langmuir{105};
    CListedReport bet{103};
    ASSERT_TRUE(reportTypes.Add(&langmuir));
    ASSERT_TRUE(reportTypes.Add(&bet));
    CGasCollPressTable table(CTableReportList({&bet}));
    for (std::uint16_t row = 0; row < 3; ++row) {
        ASSERT_TRUE(table.SetPoint(row, 100.0 * (row + 1), 1.0, 0, 1));
        *table.GetPoints().GetRow(row).GetColumn(NPressureData::relativePressure) = 0.1 * (row + 1);
    }
    // Chooses the middle row, 0.2, whose neighbours 0.1 and 0.3 give the bounds 0.15 and 0.25.
    table.GetPoints().GetRow(1).SetExcluded(0, true);

    ASSERT_TRUE(table.ConvertSelectionsToRanges(reportTypes, true));
    EXPECT_DOUBLE_EQ(bet.range.GetMin(), 0.15);
    EXPECT_DOUBLE_EQ(bet.range.GetMax(), 0.25);
    // This report is not in the table's own list, so its range is not converted.
    EXPECT_EQ(langmuir.range.GetMin(), 0.0);
    EXPECT_EQ(langmuir.range.GetMax(), 1.0);
    // The list was declared first and is destroyed last; emptying it here keeps it from holding
    // pointers to reports that are already gone.
    reportTypes.Clear();
}

}  // namespace VESTRA_TEST_FILE
