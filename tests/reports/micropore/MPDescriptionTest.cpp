// The member descriptions of the MP options as the change record reads them, and the
// tables of the options listing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <sstream>

#include "calc/CalcLibrary.h"
#include "core/units/UnitTypes.h"
#include "core/data/TypeRegistry.h"
#include "reports/micropore/MPMethodReportType.h"
#include "reports/micropore/ReportsMicroporeLibrary.h"
#include "reports/model/ReportsModelLibrary.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/TableColumnInfo.h"
#include "sample/reportopt/GasAdsReportTypes.h"

namespace VESTRA_TEST_FILE {

namespace {

// Expected texts are looked up by string id through the same CStr constructor, so the tests pin
// which string is used and not its wording.
std::string Text(unsigned int id) { return CStr(id).ToUtf8(); }
// Gives "a (b)". A name with two qualifiers is built by joining them with ", " first, so
// Paren("x", "y, z") gives "x (y, z)".
std::string Paren(const std::string& a, const std::string& b) { return a + " (" + b + ")"; }

// Several tests call this in one process, so the three registration functions have to bear being
// run again.
void RegisterAll()
{
    RegisterReportsModelLibrary();
    RegisterCalcLibrary();
    RegisterReportsMicroporeLibrary();
}

// The rows of every table on the page as "name|value", and the tables' titles.
struct SListing {
    // Parallel to rows: titles[i] names the table whose lines are in rows[i], as both are appended
    // in the same pass.
    std::vector<std::string> titles;
    std::vector<std::vector<std::string>> rows;
};

// Flattens the page into plain strings that a test can compare whole, keeping the tables in page
// order.
SListing Listing(const CReportTypeData& page)
{
    SListing listing;
    for (const auto& node : page.GetItems()) {
        auto* table = dynamic_cast<CReportTableData*>(node.GetObject());
        // A page can hold items other than tables; they are passed over and take no index, so
        // index 3 means the fourth table, not the fourth item.
        if (table == nullptr)
            continue;
        listing.titles.push_back(table->GetTitle().ToUtf8());
        std::vector<std::string> rows;
        // Column 0 sets the number of rows, and column 1 is read at the same index. A table
        // therefore needs two columns, and any further column is ignored.
        for (std::size_t r = 0; r < table->GetColumn(0)->GetRowCount(); ++r)
            rows.push_back(table->GetColumn(0)->GetCellText(r).ToUtf8() + "|" +
                           table->GetColumn(1)->GetCellText(r).ToUtf8());
        listing.rows.push_back(rows);
    }
    return listing;
}

}  // namespace

TEST(MPDescription, MembersInTheirOrderWithTheirNames)
{
    RegisterAll();
    CMPMethodReportType mp(nullptr, 0);
    mp.SetDefaults();
    const NMeta::STypeValue tree = NMeta::DescribeValueTree(mp);
    // An ASSERT, since the indexing below would run past the end of a shorter list.
    ASSERT_EQ(tree.members.size(), 7u);
    const std::string pore = Text(32680);
    const std::vector<std::string> names{Text(8776), Text(8770), Text(8771), Text(32303), Text(3589), Text(32688),
                                         Paren(Text(3566), Text(3514))};
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(tree.members[i].label.ToUtf8(), names[i]) << i;
    // The default value of the first member displays the same text that labels the third member.
    EXPECT_EQ(tree.members[0].display.ToUtf8(), Text(8771));

    const NMeta::STypeValue& items = tree.members[3];
    ASSERT_EQ(items.members.size(), 6u);
    EXPECT_EQ(items.members[0].label.ToUtf8(), Text(3567));
    EXPECT_EQ(items.members[1].label.ToUtf8(), Paren(Text(32689), pore + ", " + Text(3584)));
    EXPECT_EQ(items.members[5].label.ToUtf8(), Text(3578));

    // Four graphs, each with its plot options as a child and the plot kind, then the overlay.
    const NMeta::STypeValue& graphs = tree.members[5];
    ASSERT_EQ(graphs.members.size(), 4u);
    const std::vector<std::string> graphNames{Paren(Text(32689), pore + ", " + Text(3584)), Paren(Text(8777), pore),
                                              Paren(Text(3585), pore + ", " + Text(3584)), Paren(Text(8779), pore)};
    for (std::size_t g = 0; g < 4; ++g) {
        const NMeta::STypeValue& graph = graphs.members[g];
        EXPECT_EQ(graph.label.ToUtf8(), graphNames[g]) << g;
        // The members inherited by a graph sit under its single base, apart from the two of its
        // own counted next.
        EXPECT_EQ(graph.bases.size(), 1u) << g;
        ASSERT_EQ(graph.members.size(), 2u) << g;
        EXPECT_EQ(graph.members[0].label.ToUtf8(), Paren(Text(3597), Text(3465)));
        // The plot options have the same label in all four graphs; their display text repeats the
        // graph's name and so tells them apart.
        EXPECT_EQ(graph.members[0].display.ToUtf8(), graphNames[g]);
        EXPECT_EQ(graph.members[1].label.ToUtf8(), Text(3465));
        EXPECT_EQ(graph.members[1].display.ToUtf8(), Text(3590));
    }
}

TEST(MPDescription, ColumnChoicesSitInTheBasePart)
{
    RegisterAll();
    MPColumnArray columns;
    // Stored choices the rule would not give: only a record read takes them.
    std::istringstream in(std::string("\x01\x08\x00\x09\x00\x07\x00\x0a\x00\x01\x00\x02\x00", 13));
    // The length 13 given to the string keeps its zero bytes. Without it the text would end at the
    // first zero, after two bytes, and the record would be cut short.
    ASSERT_NE(columns.Read(in), 0);
    const NMeta::STypeValue tree = NMeta::DescribeValueTree(columns);
    // The array type adds no members of its own, so a reader of the tree has to go down into the
    // base to find the choices.
    EXPECT_TRUE(tree.members.empty());
    ASSERT_EQ(tree.bases.size(), 1u);
    ASSERT_EQ(tree.bases[0].members.size(), 1u);
    const NMeta::STypeValue& choices = tree.bases[0].members[0];
    EXPECT_EQ(choices.label.ToUtf8(), Text(3589));
    ASSERT_EQ(choices.members.size(), 6u);
    EXPECT_EQ(choices.members[0].display.ToUtf8(), Paren(Text(8819), Text(32680)));
    EXPECT_EQ(choices.members[1].display.ToUtf8(), Paren(Text(8819), Text(32680) + ", " + Text(3591)));
    // Text(3433) is also what the enumeration text functions return for a value outside their
    // range, as the last listing test shows.
    EXPECT_EQ(choices.members[2].display.ToUtf8(), Text(3433));
    EXPECT_EQ(choices.members[3].display.ToUtf8(), Text(3433));
    EXPECT_EQ(choices.members[4].display.ToUtf8(), Paren(Text(32689), Text(32680) + ", " + Text(32681)));
}

TEST(MPOptionsListing, TheRowsOfEveryTable)
{
    RegisterAll();
    CMPMethodReportType mp(nullptr, 0);
    mp.SetDefaults();
    // Report item 3 is the switch of graph 2: the graphs' switches follow the one for the columns
    // table, so a graph's item is its index plus one. Both this switch and the overlay selection
    // are set for the same graph, which gives the page its last two tables.
    mp.SetReportItem(3, 1);
    mp.GetPlot(2).overlaySelection = MPOverlaySamples;
    CReportModel model;
    CReportTypeData* page = model.AddReportType(CStr(u"options"));
    mp.AddOptionsTable(page, model, nullptr, true);
    const SListing listing = Listing(*page);
    // The options, the columns, then graph 2's axis table and its overlay table.
    ASSERT_EQ(listing.titles.size(), 4u);
    EXPECT_EQ(listing.titles[0], Text(5951));
    EXPECT_EQ(listing.titles[1], Text(5960));
    EXPECT_EQ(listing.titles[3], Text(5984) + Text(3073));
    const std::vector<std::string>& options = listing.rows[0];
    // Guards the arithmetic below: end() - 5 and size() - 6 both need at least six rows.
    ASSERT_GE(options.size(), 6u);
    // Counted from the end, so the number of option rows before the blank one is left open.
    const std::vector<std::string> switches(options.end() - 5, options.end());
    EXPECT_EQ(switches, (std::vector<std::string>{Text(5960) + "|" + Text(1480), Text(5982) + "|" + Text(1481),
                                                   Text(5983) + "|" + Text(1481), Text(5984) + "|" + Text(1480),
                                                   Text(5985) + "|" + Text(1481)}));
    EXPECT_EQ(options[options.size() - 6], "  |  ");  // the blank row
    EXPECT_EQ(listing.rows[1],
              (std::vector<std::string>{Text(6421) + "|" + Text(5977), Text(6422) + "|" + Text(5967),
                                        Text(6423) + "|" + Text(5971), Text(6424) + "|" + Text(5972),
                                        Text(6425) + "|" + Text(5973), Text(6426) + "|" + Text(5974)}));
    // A single row, for the overlay selected on graph 2 above.
    EXPECT_EQ(listing.rows[3], (std::vector<std::string>{Text(6385) + "|" + Text(5981)}));
}

TEST(MPOptionsListing, NamesOfValuesOutsideTheEnumeration)
{
    // Values above and below the range give a fixed English message here, whereas the three text
    // functions below fall back to a string from the table.
    EXPECT_EQ(NMP::GetOverlayName(7).ToUtf8(), "(Internal Error in MP::GetOverlayName)");
    EXPECT_EQ(NMP::GetOverlayName(-1).ToUtf8(), "(Internal Error in MP::GetOverlayName)");
    EXPECT_EQ(GetMPOverlayText(static_cast<MPOverlayEnum>(7)).ToUtf8(), Text(3433));
    EXPECT_EQ(GetMPReportText(static_cast<MPReportEnum>(6)).ToUtf8(), Text(3433));
    EXPECT_EQ(GetMPPlotText(static_cast<MPPlotEnum>(4)).ToUtf8(), Text(3433));
    // Addresses are compared because each unit type is reached through its one Instance();
    // equality means the very same unit object.
    EXPECT_EQ(&MPPlotData::GetYUnits(MPAreaDistribution), &DifferentialArea_T::Instance());
    EXPECT_EQ(&MPPlotData::GetYUnits(MPImportedData), &Volume_T::Instance());
}

TEST(MPRegistration, TheLibraryFillsTheCatalogueRow)
{
    RegisterAll();
    // Checks only the state after registration. An earlier test in the same process may have
    // registered already, so an empty row beforehand cannot be expected.
    EXPECT_TRUE(HasGasAdsReportTypeFactory(EGasAdsReportType::MPMethod));
}

}  // namespace VESTRA_TEST_FILE
