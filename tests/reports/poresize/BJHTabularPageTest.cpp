// The BJH and Dollimore-Heal tabular page over sample S: the rows as the report shows
// them against the values worked out for the set (Å and diameter, nm and radius, fixed
// pore sizes), the two settings tables of each type, the guards of the column table, and
// the validation conditions' rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/text/Format.h"
#include "calc/thickness/Equation.h"
#include "reports/framework/ReportTypeTexts.h"
#include "reports/model/tables/ReportTableData.h"
#include "tests/reports/model/tables/TableReadBack.h"
#include "tests/reports/poresize/BJHSampleFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

using bjh_test::BJHRun;
using table_read_back::Columns;
using table_read_back::Rows;
using table_read_back::Tables;
using Cells = std::vector<std::string>;
using NameValues = std::vector<std::pair<std::string, std::string>>;
// Numbers are padded to the widest cell of their column, as the report shows them.

std::string Text(unsigned int id) { return CStr(id).ToUtf8(); }

// Switches on one report's tabular page, generates it alone and compares its cells as the strings
// a reader sees. A full page has three tables: indexes 0 and 1 hold the settings as name and value
// rows, and index 2 holds the calculated columns. With fewer than two intervals, or with a failed
// column, only table 0 is left. The page tests add the isotherm, change the report's options and
// call TabularPage last, so that the run sees those options. The boundary pressure and validation
// tests skip that helper and read the report directly.
class BJHTabular : public BJHRun {
protected:
    // The tables of the tabular page of the report, alone in its report.
    std::vector<CReportTableData*> TabularPage(std::uint16_t number = 107)
    {
        // Switch 0 selects the tabular page. The count of one below holds only while no other page
        // of the report is switched on.
        Report(number).SetReportSelection(0, 1);
        const std::vector<CReportTypeData*> pages = Generate(number);
        // A gtest ASSERT returns without a value, so it can't be used in a method that returns a
        // vector. With no page the caller gets an empty list and stops at its own ASSERT on the
        // table count.
        EXPECT_EQ(pages.size(), 1u);
        return pages.empty() ? std::vector<CReportTableData*>{} : Tables(*pages.back());
    }
    // Row r of every column of the column table.
    static Cells Row(const CReportTableData& table, std::size_t r)
    {
        Cells row;
        // A column shorter than r gives "?", so a missing cell shows up as a mismatch instead of
        // an out-of-bounds read.
        for (const Cells& column : Columns(table))
            row.push_back(r < column.size() ? column[r] : "?");
        return row;
    }
};

}  // namespace

TEST_F(BJHTabular, DefaultColumnsInAngstromAsDiameter)
{
    AddIsotherm(false);
    const std::vector<CReportTableData*> tables = TabularPage();
    ASSERT_EQ(tables.size(), 3u);
    const CReportTableData& columns = *tables[2];
    ASSERT_EQ(columns.GetColumnCount(), 6u);
    EXPECT_EQ(Columns(columns)[0].size(), 20u);
    // Each area follows from its volume and average diameter as 4V/D. Here 4 * 0.018876 cm³/g over
    // 785.2 Å gives 0.962 m²/g. In the first row the incremental and cumulative values are equal,
    // as nothing comes before it.
    EXPECT_EQ(Row(columns, 0), (Cells{"1934.1 - 659.6", "785.2", "0.018876", "0.018876", "0.962", "0.962"}));
    EXPECT_EQ(Row(columns, 19), (Cells{"45.1 - 39.8", " 42.1", "0.014020", "0.519718", "13.325", "330.125"}));
    for (std::size_t c = 0; c < 6; ++c) {
        EXPECT_EQ(columns.GetColumn(c)->title, Report().ColumnHeading(Report().GetColumns().GetColumn(static_cast<int>(c))));
        EXPECT_EQ(columns.GetColumn(c)->GetAlignment(), kColumnAlignRight) << c;
    }
    // Pore volumes are liquid volumes: "cm³/g", as the summary says, never "cm³/g STP".
    EXPECT_EQ(columns.GetColumn(2)->title.ToUtf8(), "Incremental Pore Volume (cm³/g)");
    EXPECT_EQ(columns.GetColumn(3)->title.ToUtf8(), "Cumulative Pore Volume (cm³/g)");
    EXPECT_EQ(Report().ColumnHeading(BJHLogDifferentialVolumeColumn).Find(u"STP"), -1);
}

TEST_F(BJHTabular, NanometresAndRadius)
{
    AddIsotherm(false);
    // The same set as in the Å test, halved for the radius and divided by ten for nm: 1934.1
    // becomes 96.7, 659.6 becomes 33.0 and the average 785.2 becomes 39.3.
    GetBaseUnits().SetActiveChoice(BJHPoreDim_T::Instance(), 30);
    ChooseLength(0.1);
    const std::vector<CReportTableData*> tables = TabularPage();
    ASSERT_EQ(tables.size(), 3u);
    EXPECT_EQ(Row(*tables[2], 0)[0], "96.7 - 33.0");
    EXPECT_EQ(Row(*tables[2], 0)[1], " 39.3");
}

TEST_F(BJHTabular, FixedPoreSizes)
{
    AddIsotherm(false);
    Report().SetTabularIntervals(BJHFixedIntervals);
    CFixedPoreTable& fixed = Report().GetFixedPoreTable();
    fixed.SetSize(5);
    // Five boundaries in descending order make four ranges. Each average is the midpoint of its
    // range, such as (300 + 100) / 2 = 200.
    const double sizes[] = {300, 100, 50, 30, 20};
    for (std::uint16_t k = 0; k < 5; ++k)
        fixed.GetAt(k).value = sizes[k];
    const std::vector<CReportTableData*> tables = TabularPage();
    ASSERT_EQ(tables.size(), 3u);
    const std::vector<Cells> columns = Columns(*tables[2]);
    ASSERT_EQ(columns.size(), 6u);
    EXPECT_EQ(columns[0], (Cells{"300.0 - 100.0", "100.0 - 50.0", "50.0 - 30.0", "30.0 - 20.0"}));
    EXPECT_EQ(columns[1], (Cells{"200.0", " 75.0", " 40.0", " 25.0"}));
    // The calculated pores end at 39.8 Å, so the range from 30 to 20 gets no volume and the
    // cumulative column stays at its last value. The four volumes add up to 0.519718, the total of
    // the default table, although this table starts at 300 Å.
    EXPECT_EQ(columns[2], (Cells{"0.041008", "0.425682", "0.053028", "0.000000"}));
    EXPECT_EQ(columns[3], (Cells{"0.041008", "0.466690", "0.519718", "0.519718"}));
}

// With only the n + 1-value columns chosen, the ranges bound the rows to n: the last
// range still has its upper boundary.
TEST_F(BJHTabular, RangesBoundTheRowsOfBoundaryColumns)
{
    AddIsotherm(false);
    BJHColumnArray& chosen = Report().GetColumns();
    // Every slot is emptied first, so that no default column with one value per range is left to
    // limit the rows.
    for (int slot = 0; slot < 6; ++slot)
        chosen.SetColumn(slot, BJHNoColumn);
    chosen.SetColumn(0, BJHRelativePressure);
    chosen.SetColumn(1, BJHDiameterRange);
    const std::vector<CReportTableData*> tables = TabularPage();
    ASSERT_EQ(tables.size(), 3u);
    const std::vector<Cells> columns = Columns(*tables[2]);
    ASSERT_EQ(columns.size(), 2u);
    // Twenty ranges have 21 boundary pressures. The pressure column must stop at 20 as well, or it
    // would show a row without a range.
    ASSERT_EQ(columns[0].size(), 20u);
    ASSERT_EQ(columns[1].size(), 20u);
    EXPECT_EQ(columns[1].front(), "1934.1 - 659.6");
    EXPECT_EQ(columns[1].back(), "45.1 - 39.8");

    // Without any column the table has no rows.
    chosen.SetColumn(0, BJHNoColumn);
    chosen.SetColumn(1, BJHNoColumn);
    const std::vector<CReportTableData*> empty = TabularPage();
    // The column table is still added to the page when it has no columns, so the count stays at
    // three.
    ASSERT_EQ(empty.size(), 3u);
    EXPECT_EQ(empty[2]->GetColumnCount(), 0u);
}

// The adsorption branch with the standard correction: the boundary pressures run from
// the top point down the measured pressures.
TEST_F(BJHTabular, BoundaryPressuresOfTheAdsorptionBranch)
{
    AddIsotherm(true);
    Report(106).SetCorrection(CBJHCalc::Standard);
    ASSERT_TRUE(Report(106).DoInitReport(list, 1));
    const std::vector<double> pressures = Column(BJHRelativePressure, 106);
    // The steps are 0.02 from 0.99 down to 0.65, then 0.05 down to 0.50. That makes 21 pressures,
    // the boundaries of 20 ranges.
    const std::vector<double> expected = {0.99, 0.97, 0.95, 0.93, 0.91, 0.89, 0.87, 0.85, 0.83, 0.81, 0.79,
                                          0.77, 0.75, 0.73, 0.71, 0.69, 0.67, 0.65, 0.60, 0.55, 0.50};
    ASSERT_EQ(pressures.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(pressures[i], expected[i], 1e-12) << i;
}

TEST_F(BJHTabular, SettingsTables)
{
    // One set of options and the tables expected from it. An empty second list means that only the
    // first table is printed, and messages then tells the two reasons apart: a failed column
    // leaves a message, too few intervals leave none here.
    struct SCase {
        const char* name;
        std::uint16_t number;
        std::function<void()> setUp;
        std::vector<std::string> first;  // the first table's values
        NameValues second;               // name and the start of the value; empty: no second table
        std::vector<std::string> messages;
    };
    AddIsotherm(false);
    const std::string formula = ThicknessFormulaText(*Report().GetEquation(CThicknessFunction::HarkinsJura)).ToUtf8();
    const std::string poreRange = CStr(LoadFormat(5444) % CStr(u"Diameter").ToWide()).ToUtf8();
    const std::string bjh = Text(5240);
    const SCase cases[] = {
        {"BJH names its correction and the pore fraction",
         107,
         [] {},
         {Text(5482), Text(5040), formula},
         {{poreRange, "17."}, {Text(5447), "9.53000"}, {Text(5450), "0.0015468"}, {Text(5446), "0.00"}},
         {}},
        {"the standard correction",
         107,
         [&] { Report().SetCorrection(CBJHCalc::Standard); },
         {Text(5480), Text(5040), formula},
         {{poreRange, "17."}, {Text(5447), "9.53000"}, {Text(5450), "0.0015468"}, {Text(5446), "0.00"}},
         {}},
        {"Dollimore-Heal has neither the correction nor the pore fraction",
         121,
         [] {},
         {Text(5040), formula},
         {{poreRange, "17."}, {Text(5447), "9.53000"}, {Text(5450), "0.0015468"}},
         {}},
        {"fewer than 2 intervals leave the first table alone",
         107,
         [&] { Report().SetPoreRange(700.0, 2000.0); },
         {Text(5482), Text(5040), formula},
         {},
         {}},
        {"a column value 12 adds 1029 and leaves the first table alone",
         107,
         [&] { Report().GetColumns().SetColumn(3, 12); },
         {Text(5482), Text(5040), formula},
         {},
         {"1029-  INTERNAL: one or more " + bjh + " tabular columns failed."}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an emptied fixture and a new isotherm, and setUp must come after
        // both. Otherwise the standard correction of the second case would still be set in the
        // fourth, which expects the default text 5482.
        list.Clear();
        tableLists.clear();
        samples.clear();
        AddIsotherm(false);
        c.setUp();
        const std::vector<CReportTableData*> tables = TabularPage(c.number);
        // No second table and no message means the pore range was too narrow. From 700 to 2000 Å
        // at most the first default range, 1934.1 to 659.6, could count, which is fewer than the
        // two needed.
        if (c.messages.empty() && c.second.empty()) {
            EXPECT_LT(Report(c.number).GetCalculation(0).GetGroupsInRange(), 2u);
        }
        ASSERT_EQ(tables.size(), c.second.empty() ? 1u : 3u);
        EXPECT_EQ(tables[0]->GetTitle(), Report(c.number).PageKindTitle(0));
        const NameValues first = Rows(*tables[0]);
        ASSERT_EQ(first.size(), c.first.size());
        for (std::size_t i = 0; i < first.size(); ++i) {
            EXPECT_EQ(first[i].first, "") << i;
            EXPECT_EQ(first[i].second, c.first[i]) << i;
        }
        if (!c.second.empty()) {
            const NameValues second = Rows(*tables[1]);
            ASSERT_EQ(second.size(), c.second.size());
            for (std::size_t i = 0; i < second.size(); ++i) {
                EXPECT_EQ(second[i].first, c.second[i].first) << i;
                // Only the start of the value is compared: rfind with position 0 finds a match at
                // the very beginning or nowhere. "17." therefore accepts whatever digits, upper
                // limit and units follow.
                EXPECT_EQ(second[i].second.rfind(c.second[i].second, 0), 0u) << second[i].second;
            }
        }
        const std::vector<CStr>& errors = Report(c.number).GetErrors();
        std::vector<std::string> internal;
        for (const CStr& error : errors) {
            // Only messages whose number starts with "10", such as 1029, are compared. Others the
            // run may add don't affect the case.
            if (error.ToUtf8().rfind("10", 0) == 0)
                internal.push_back(error.ToUtf8());
        }
        EXPECT_EQ(internal, c.messages);
    }
}

TEST_F(BJHTabular, ValidationConditions)
{
    // The options of one case and the checks expected in table order. The adsorption cases have
    // four rows, as the check labelled 8039 appears only there.
    struct SCase {
        const char* name;
        bool adsorption;
        std::uint16_t number;
        std::function<void()> setUp;
        // The label and the text of every check's first line.
        NameValues rows;
    };
    const std::string passed = Text(NReportTypeTexts::kCheckPassed);
    const std::string dataRange = Text(32760);
    const std::string poreLabel = CStr(LoadFormat(5360) % CStr(1048).ToWide()).ToUtf8();
    const std::string curve = Text(6394);
    const std::string notHighEnough = CStr(LoadFormat(8031) % CStr(5240).ToWide()).ToUtf8();
    // The limits are tried close to their edge. A range up to 0.9 cuts the adsorption points at
    // 0.91 and above, so the branch ends at 0.89, below the 0.95 it has to reach. A minimum of
    // 16.9 lies just under the default of 17.
    const SCase cases[] = {
        {"107 over S passes all three", false, 107, [] {},
         {{dataRange, passed}, {poreLabel, passed}, {curve, passed}}},
        {"a desorption branch starting at 0.97 reaches high enough", false, 107,
         [&] { Report(107).GetPressureRange()->Set(0.0, 0.98, 1); },
         {{dataRange, passed}, {poreLabel, passed}, {curve, passed}}},
        {"106 over the reversed points has points in the 0.40 to 0.45 step", true, 106, [] {},
         {{dataRange, passed}, {Text(8039), Text(8040)}, {poreLabel, passed}, {curve, passed}}},
        {"an adsorption branch ending at 0.89 does not reach 0.95", true, 106,
         [&] { Report(106).GetPressureRange()->Set(0.0, 0.9, 1); },
         {{dataRange, notHighEnough}, {Text(8039), Text(8040)}, {poreLabel, passed}, {curve, passed}}},
        {"a minimum of 16.9 fails the pore range", false, 107, [&] { Report(107).SetPoreRange(16.9, 3000.0); },
         {{dataRange, passed}, {poreLabel, Text(8033)}, {curve, passed}}},
        {"the carbon-black curve fails", false, 107,
         [&] { Report(107).SetThicknessEquation(CThicknessFunction::CarbonBlack); },
         {{dataRange, passed}, {poreLabel, passed}, {curve, Text(8035)}}},
        {"the carbon-black curve fails Dollimore-Heal too", false, 121,
         [&] { Report(121).SetThicknessEquation(CThicknessFunction::CarbonBlack); },
         {{dataRange, passed}, {poreLabel, passed}, {curve, Text(8035)}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        list.Clear();
        tableLists.clear();
        samples.clear();
        AddIsotherm(c.adsorption);
        c.setUp();
        CBJHBaseReportType& report = Report(c.number);
        // The report as a whole must fail as soon as one expected row has a text other than the
        // passed one, so the verdict is derived from the rows and not listed separately.
        const bool fails = c.rows != NameValues{} &&
                           std::any_of(c.rows.begin(), c.rows.end(), [&](const auto& row) { return row.second != passed; });
        EXPECT_EQ(report.ValidationFailed(list), fails);
        CReportTypeData* page = model.AddReportType(u"validation");
        report.WriteValidationTable(model, page, list, nullptr);
        const std::vector<CReportTableData*> tables = Tables(*page);
        ASSERT_EQ(tables.size(), 1u);
        // Each check is a two-line row (label and text, then the explanation, then a
        // blank row); a blank row ends the table.
        const NameValues rows = Rows(*tables[0]);
        // Three checks give 3 * 3 + 1 = 10 rows and four give 13. Check i has its label at row 3i
        // and its explanation at 3i + 1, which is empty exactly when the check passed.
        ASSERT_EQ(rows.size(), 3 * c.rows.size() + 1);
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(rows[3 * i], c.rows[i]) << i;
            EXPECT_EQ(rows[3 * i + 1].second.empty(), c.rows[i].second == passed) << i;
        }
    }
}

}  // namespace VESTRA_TEST_FILE
