// The BJH and Dollimore-Heal options in the options listing, case by case of their
// switches: the parameter table, the tabular page's table with its intervals and
// columns, and the tables of each graph that is on.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/quantities/QuantityTypes.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "reports/model/plot/BJHPlotData.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/poresize/BJHReportTypes.h"
#include "reports/model/options/ExportOptions.h"
#include "tests/reports/model/tables/TableReadBack.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace table_read_back;

// Has a report write its options onto a scratch page, reads the tables back as "name=value"
// strings and compares them whole, so the order of rows counts as much as their text. Expected
// rows are composed from text ids and unit labels rather than literals, and so follow the language
// and units in force. ParameterRows reads the switches from the report itself, which means a case
// must set its options before the expected rows are built. Two further tests check the lookups by
// graph kind and by column value.
std::string Text(unsigned int id) { return CStr(id).ToUtf8(); }
// Loaded during static initialisation, so looking up text by id has to work before main runs.
const std::string kYes = Text(CReportParamTable::kYesText);
const std::string kNo = Text(CReportParamTable::kNoText);
// A spacer row as RowsOf renders it: two spaces for the name and two for the value.
const std::string kBlank = "  =  ";

std::string Label(const CUnitsType& type, bool secondForm)
{
    return GetBaseUnits().GetLabel(CUnitsTypeList(type), secondForm).ToUtf8();
}

// Text of a format id with its one argument put in by hand.
std::string Fill(unsigned int id, const std::string& argument)
{
    std::string text = Text(id);
    const std::size_t at = text.find("%1%");
    // Replaces the first marker only; 3 is the length of "%1%". A text without the marker comes
    // back unchanged, since calling replace at npos would throw.
    return at == std::string::npos ? text : text.replace(at, 3, argument);
}

// The precision is passed through the asterisk, so Fixed(9.53, 5) gives "9.53000".
std::string Fixed(double value, int decimals)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

std::string PoreRow(unsigned int id, double diameter)
{
    // Going through DPoreSize lets the size do its own conversion and choose its own unit text, so
    // no unit is assumed here.
    DPoreSize size;
    size.SetRawValue(diameter);
    return Fill(id, Label(BJHPoreDim_T::Instance(), false)) + "=" + size.GetSecondText().ToUtf8() + " " +
           size.GetUnitText().ToUtf8();
}

std::vector<std::string> RowsOf(const CReportTableData& table)
{
    std::vector<std::string> rows;
    for (const auto& [name, value] : Rows(table))
        rows.push_back(name + "=" + value);
    return rows;
}

std::vector<std::string> EquationRows(const Equation& equation)
{
    // The curve writes its own table on a separate page, and the last table there is read back.
    // The expected rows thus follow whichever curve is selected.
    SReportPage page;
    CReportParamTable table(page.page, &page.last, CStr(u"x"), 75, 775, page.model);
    equation.WriteParameterTable(table);
    return RowsOf(*Tables(*page.page).back());
}

// The rows of the parameter table for the defaults but the switches named.
std::vector<std::string> ParameterRows(const CBJHBaseReportType& bjh)
{
    std::vector<std::string> rows = EquationRows(*bjh.GetSelectedEquation());
    rows.push_back(PoreRow(5360, 17.0));
    rows.push_back(PoreRow(5361, 3000.0));
    // Dollimore-Heal options have no such row, so all later rows move up by one for them.
    if (bjh.IsBJH())
        rows.push_back(Text(5362) + "=" + Fixed(0.0, 2) + " ");  // a number row without a unit
    rows.push_back(Text(5531) + "=" + kNo);
    rows.push_back(Text(5532) + "=" + Text(5448));
    rows.push_back(kBlank);
    rows.push_back(" =" + Text(5523));
    rows.push_back(Text(5524) + "=" + Fill(5525, Label(SmallLength_T::Instance(), true)));
    const CUnitsTypeList length(SmallLength_T::Instance());
    rows.push_back("N2=" + Fixed(GetBaseUnits().ToDisplay(9.53, length), 5) + " ");
    rows.push_back("Ar=" + Fixed(GetBaseUnits().ToDisplay(10.44, length), 5) + " ");
    rows.push_back(kBlank);
    rows.push_back(Text(bjh.IsBJH() ? 5270 : 7850) + "=" + (bjh.GetReportSelection(0) != 0 ? kYes : kNo));
    // Switch 0 is the tabular page, so graph g has switch g + 1, and its name is that of kind g +
    // 2: graph 0 shows kind 2, graph 5 kind 7.
    for (int graph = 0; graph < 6; ++graph)
        rows.push_back(GetOverlayName(graph + 2).ToUtf8() + "=" + (bjh.GetReportSelection(graph + 1) != 0 ? kYes : kNo));
    rows.push_back(kBlank);
    return rows;
}

// A heading row with an empty value, then one row for each of the six columns. The last row
// belongs to column 5, the one the cases vary, so it can be dropped from the end.
std::vector<std::string> ColumnRows()
{
    const std::string first = Label(BJHPoreDim_T::Instance(), false);
    return {Text(6420) + "=",
            Text(6421) + "=" + Fill(5391, first),
            Text(6422) + "=" + Fill(5381, first),
            Text(6423) + "=" + Text(5382),
            Text(6424) + "=" + Text(5383),
            Text(6425) + "=" + Text(5386),
            Text(6426) + "=" + Text(5387)};
}

std::unique_ptr<CBJHBaseReportType> Make(bool dh)
{
    if (dh)
        return std::make_unique<CDHAdReportType>(nullptr, 0);
    return std::make_unique<CBJHAdReportType>(nullptr, 0);
}

// Intervals of 0 means the fixed pore sizes are listed; any other value means the calculated ones.
// The last column goes into column index 5.
struct SListingCase {
    const char* what;
    bool dh;
    std::uint16_t tabular;
    std::uint16_t intervals;
    bool graph3;
    std::uint16_t lastColumn;
};

}  // namespace

TEST(BJHOptionsListing, TablesFollowTheSwitches)
{
    const SListingCase cases[] = {
        {"BJH defaults", false, 0, 1, false, 7},
        {"Dollimore-Heal defaults", true, 0, 1, false, 7},
        {"tabular page over the calculated intervals", false, 1, 1, false, 7},
        {"tabular page over the fixed sizes", false, 1, 0, false, 7},
        {"Dollimore-Heal tabular page, a column past the last", true, 1, 1, false, 12},
        {"graph 3 on", false, 0, 1, true, 7},
    };
    for (const SListingCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto bjh = Make(c.dh);
        bjh->SetReportSelection(0, c.tabular);
        bjh->SetTabularIntervals(c.intervals);
        bjh->SetReportSelection(3, c.graph3 ? 1 : 0);
        bjh->GetColumns().SetColumn(5, c.lastColumn);
        SReportPage report;
        CExportOptions shown;
        shown.flags[0] = 1;
        bjh->AddOptionsSummary(report.page, report.model, shown, nullptr);
        const std::vector<CReportTableData*> tables = Tables(*report.page);
        // One parameter table, one more for the tabular page and two for a graph: "graph 3 on"
        // gives 3. The check also guards the indexing below.
        ASSERT_EQ(tables.size(), 1u + (c.tabular != 0 ? 1u : 0u) + (c.graph3 ? 2u : 0u));
        EXPECT_EQ(tables[0]->GetTitle().ToUtf8(), Text(c.dh ? 7836 : 5218));
        EXPECT_EQ(RowsOf(*tables[0]), ParameterRows(*bjh));
        std::size_t next = 1;
        if (c.tabular != 0) {
            const CReportTableData& tabular = *tables[next++];
            EXPECT_EQ(tabular.GetTitle().ToUtf8(), Text(c.dh ? 7850 : 5270));
            std::vector<std::string> expected;
            if (c.intervals != 0) {
                expected.push_back(Text(5526) + "=" + Text(5530));
            } else {
                const std::string unit = Label(SmallLength_T::Instance(), true);
                const CUnitsTypeList poreSize = MakeUnitsTypeList(BJHPoreDim_T::Instance(), SmallLength_T::Instance());
                expected.push_back(Text(5526) + "=" + Fill(5527, Label(BJHPoreDim_T::Instance(), false)));
                expected.push_back(Text(5520) + "= ");
                std::string units = Text(5521);
                // This text has two markers, which Fill can't handle, so each is replaced here.
                units.replace(units.find("%1%"), 3, Label(BJHPoreDim_T::Instance(), false));
                units.replace(units.find("%2%"), 3, unit);
                expected.push_back(" =" + units);
                // The sizes are numbered from 0.
                expected.push_back("0=" + Fixed(GetBaseUnits().ToDisplay(10.0, poreSize), 2) + " " + unit);
                expected.push_back("1=" + Fixed(GetBaseUnits().ToDisplay(5.0, poreSize), 2) + " " + unit);
                expected.push_back(kBlank);
            }
            std::vector<std::string> columns = ColumnRows();
            // Column values run from 0 to 11. A value of 12 gets no row at all, not an empty one,
            // leaving the heading and five columns.
            if (c.lastColumn > 11)
                columns.pop_back();
            expected.insert(expected.end(), columns.begin(), columns.end());
            EXPECT_EQ(RowsOf(tabular), expected);
        }
        if (c.graph3) {
            // Graph 3 has index 2 and so shows kind 4 by default.
            const std::string title = GetOverlayName(4).ToUtf8();
            EXPECT_EQ(tables[next]->GetTitle().ToUtf8(), title + " axis data");
            EXPECT_EQ(RowsOf(*tables[next]), (std::vector<std::string>{Text(1909) + "=" + kNo, Text(1907) + "=" + kYes,
                                                                       Text(1908) + "=" + kYes}));
            EXPECT_EQ(tables[next + 1]->GetTitle().ToUtf8(), title + Text(3073));
            EXPECT_EQ(RowsOf(*tables[next + 1]), std::vector<std::string>{Text(6385) + "=" + Text(5320)});
        }
    }
}

TEST(BJHOptionsListing, GraphKindAndOverlayNames)
{
    const std::string second = GetBaseUnits().GetLabel(CUnitsTypeList(BJHPoreDim_T::Instance()), true).ToUtf8();
    // Indexed by kind. The tenth entry, for kind 9, is the fallback text for a kind without a
    // name.
    const std::vector<std::string> expected{
        Text(5320), Text(5321), Text(5322), Fill(5323, second), Fill(5324, second),
        Text(5325), Fill(5326, second), Fill(5327, second), Text(5328), "INTERNAL: Error in GetOverlayName()"};
    for (int kind = 0; kind < 10; ++kind)
        EXPECT_EQ(GetOverlayName(kind).ToUtf8(), expected[static_cast<std::size_t>(kind)]) << kind;

    // The y units by kind; kind 8 has none.
    const CUnitsType* units[] = {&InvalidUnits_T::Instance(), &InvalidUnits_T::Instance(), &Volume_T::Instance(),
                                 &DifferentialVolume_T::Instance(), &Volume_T::Instance(), &SurfaceArea_T::Instance(),
                                 &DifferentialArea_T::Instance(), &SurfaceArea_T::Instance(), &InvalidUnits_T::Instance()};
    CBJHPlotData plot;
    for (std::uint16_t kind = 0; kind < 9; ++kind) {
        plot.graphKind = kind;
        // Addresses are compared, so the plot must return the shared instance of the unit type and
        // not an equal copy.
        EXPECT_EQ(&plot.GetYUnits(), units[kind]) << kind;
    }
}

TEST(BJHOptionsListing, ColumnChooserNamesInValueOrder)
{
    BJHColumnArray columns;
    std::vector<CStr> names;
    columns.GetColumnNames(2, names);
    const std::string first = Label(BJHPoreDim_T::Instance(), false);
    const std::string second = Label(BJHPoreDim_T::Instance(), true);
    // The position in this list is the column value itself. Twelve names make 11 the highest
    // value, which is why the listing drops a column of 12.
    const std::vector<std::string> expected{Text(5290),         Fill(5291, first),  Text(5292),         Text(5293),
                                            Fill(5294, second), Fill(5295, second), Text(5296),         Text(5297),
                                            Fill(5298, second), Fill(5299, second), Text(5300),         Fill(5301, first)};
    ASSERT_EQ(names.size(), expected.size());
    for (std::size_t value = 0; value < names.size(); ++value)
        EXPECT_EQ(names[value].ToUtf8(), expected[value]) << value;
}

}  // namespace VESTRA_TEST_FILE
