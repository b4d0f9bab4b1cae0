/*
 * Checks how flag bytes and row pressures turn into a table's per-row exclusion masks. A table is
 * built over a list of fake reports, filled so that each mask bit is set, and given the old data
 * through one of three setters. The masks are then translated back into report numbers and
 * compared with the tables of cases. Filling has to come before the setter, because the bits
 * already set show whether the setter also clears.
 */
#include "conditions/tables/PressureTable.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/conditions/tables/TableFixtures.h"

namespace VESTRA_TEST_FILE {

namespace {

using Selections = std::vector<std::vector<ReportID>>;  // per row, in list order

// Every report an old flag byte can name, each keeping exclusions.
struct SOldReports {
    // In ascending order, which is also the order in which SelectionsOf collects the numbers, so
    // expected lists must be written ascending.
    std::vector<CFakeReportType> types{{100, true}, {103, true}, {104, true}, {105, true}, {106, true},
                                       {107, true}, {108, true}, {109, true}, {110, true}};
    // The list is built from addresses of elements in types, so the tests keep this object alive
    // for longer than their tables. Leaving out a report moves the later ones down one index:
    // without 105, report 106 goes from index 4 to 3. 0 matches no report and leaves the list
    // whole.
    CTableReportList List(ReportID without = 0) const
    {
        std::vector<const CPointReportType*> list;
        for (const CFakeReportType& type : types) {
            if (type.GetReportNumber() != without)
                list.push_back(&type);
        }
        return CTableReportList(list);
    }
};

// A table whose rows have the measured pressures and every exclusion bit set,
// so that a selection must clear what it does not set.
CPressureTable& Fill(CPressureTable& table, const std::vector<double>& pressures)
{
    for (std::size_t index = 0; index < pressures.size(); ++index)
        table.InsertRow(CPressureData(pressures[index]), static_cast<std::uint16_t>(index));
    table.SetAllRowsExcluded(true);
    return table;
}

// Gives report numbers instead of bit positions, so one expectation holds whichever reports the
// list lacks. A row without exclusions still adds an empty entry, which keeps the result aligned
// with the rows.
Selections SelectionsOf(const CPressureTable& table)
{
    Selections result;
    const CTableReportList& list = table.GetReportList();
    for (std::uint16_t row = 0; row < table.GetCount(); ++row) {
        std::vector<ReportID>& reports = result.emplace_back();
        for (int index = 0; index < list.GetCount(); ++index) {
            if (table.GetRow(row).IsExcluded(static_cast<std::uint16_t>(index)))
                reports.push_back(list.GetReportNumber(index));
        }
    }
    return result;
}

enum class ERule { sample, micropore };

struct SFlagCase {
    ERule rule;
    std::uint8_t flag;
    ReportID missingReport;  // 0: every report listed
    std::vector<ReportID> selected;
};

// Bits 0 and 1 mean the same under both rules, while bits 2 to 4 name other reports: 0x04 gives
// 106 for sample but 108 for micropore. 0xE0 sets only bits 5 to 7, which select nothing. A
// missing report drops out alone, except that 103 and 104 go together.
const SFlagCase kFlagCases[] = {
    {ERule::sample, 0x01, 0, {103, 104}},
    {ERule::sample, 0x01, 104, {}},  // the pair only together
    {ERule::sample, 0x02, 0, {105}},
    {ERule::sample, 0x04, 0, {106}},
    {ERule::sample, 0x08, 0, {107}},
    {ERule::sample, 0x10, 0, {100}},
    {ERule::sample, 0xFF, 0, {100, 103, 104, 105, 106, 107}},
    {ERule::sample, 0xFF, 105, {100, 103, 104, 106, 107}},
    {ERule::micropore, 0x01, 0, {103, 104}},
    {ERule::micropore, 0x02, 0, {105}},
    {ERule::micropore, 0x04, 0, {108}},
    {ERule::micropore, 0x08, 0, {109}},
    {ERule::micropore, 0x10, 0, {110}},
    {ERule::micropore, 0xE0, 0, {}},
};

TEST(PressureTableSelectionsTest, FlagBytesSelectTheirReports)
{
    const SOldReports reports;
    for (const SFlagCase& flagCase : kFlagCases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(flagCase.rule) << " flag " << int{flagCase.flag}
                                          << " without " << flagCase.missingReport);
        CPressureTable table(reports.List(flagCase.missingReport));
        Fill(table, {1.0, 2.0});
        // The second row has no flag byte: it selects nothing.
        if (flagCase.rule == ERule::sample)
            table.SetSelectionsFromOldFlags({flagCase.flag});
        else
            table.SetSelectionsFromOldFlagsMicropore({flagCase.flag});
        EXPECT_EQ(SelectionsOf(table), (Selections{flagCase.selected, {}}));
    }
}

struct SPointsCase {
    const char* name;
    std::vector<double> pressures;
    double saturationPressure;
    std::uint8_t mode;
    // Report 106 marks adsorption rows, 107 desorption rows and 100 the summary rows picked by
    // mode. A row above saturation gets none of them: in the first case 800 exceeds 760 and stays
    // empty.
    Selections selected;
};

// Saturation at 760 mmHg; the first row's flag byte has every bit set, of which
// only bits 0 and 1 count here.
const SPointsCase kPointsCases[] = {
    {"isotherm with desorption, mode 1: the last adsorption row below saturation",
     {100, 300, 500, 700, 800, 600, 400}, 760, 1,
     {{103, 104, 105, 106}, {106}, {106}, {100, 106}, {}, {107}, {107}}},
    {"isotherm with desorption, mode 2: the first desorption row",
     {100, 300, 500, 700, 800, 600, 400}, 760, 2,
     {{103, 104, 105, 106}, {106}, {106}, {106}, {}, {100, 107}, {107}}},
    {"adsorption ending below saturation, mode 1: the last row and the one before",
     {100, 300, 500, 700}, 760, 1,
     {{103, 104, 105, 106}, {106}, {100, 106}, {100, 106}}},
    {"adsorption ending above saturation, mode 1: the last row below it and two before",
     {100, 300, 500, 700, 800}, 760, 1,
     {{103, 104, 105, 106}, {100, 106}, {106}, {100, 106}, {}}},
    {"adsorption only, mode 2: nothing after the top",
     {100, 300, 500, 700}, 760, 2,
     {{103, 104, 105, 106}, {106}, {106}, {106}}},
    {"first of equal highest pressures is the top",
     {100, 700, 700, 300}, 760, 2,
     {{103, 104, 105, 106}, {106}, {100, 106}, {107}}},
    {"other modes mark no summary row",
     {100, 300}, 760, 0,
     {{103, 104, 105, 106}, {106}}},
    {"no saturation pressure: the flag bits alone",
     {100, 300, 200}, 0.0, 1,
     {{103, 104, 105}, {}, {}}},
};

TEST(PressureTableSelectionsTest, PointsDecideAdsorptionDesorptionAndSummaryRows)
{
    const SOldReports reports;
    for (const SPointsCase& pointsCase : kPointsCases) {
        SCOPED_TRACE(pointsCase.name);
        CPressureTable table(reports.List());
        Fill(table, pointsCase.pressures);
        // One flag byte serves several rows, so the later rows get their selections from the
        // pressures alone. 0xFF also sets bit 2, yet the case without saturation pressure expects
        // no 106 in the first row.
        table.SetSelectionsFromOldPoints({0xFF}, pointsCase.saturationPressure, pointsCase.mode);
        EXPECT_EQ(SelectionsOf(table), pointsCase.selected);
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
