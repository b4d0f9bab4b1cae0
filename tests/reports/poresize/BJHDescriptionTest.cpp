// The member descriptions of the BJH and Dollimore-Heal options as the change record
// reads them: the shape for the defaults, and the change a few edits make.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/CalcLibrary.h"
#include "core/data/TypeRegistry.h"
#include "reports/model/ReportsModelLibrary.h"
#include "reports/model/plot/BJHPlotTexts.h"
#include "reports/poresize/BJHReportTypes.h"
#include "reports/poresize/BJHTexts.h"
#include "reports/poresize/ReportsPoresizeLibrary.h"
#include "tests/reports/framework/DescriptionLeaves.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace description_leaves;

std::string Text(unsigned int id) { return CStr(id).ToUtf8(); }

void RegisterAll()
{
    RegisterReportsModelLibrary();
    RegisterCalcLibrary();
    RegisterReportsPoresizeLibrary();
}

}  // namespace

TEST(BJHDescription, DefaultsInTheShapeOfTheMemberList)
{
    RegisterAll();
    for (bool dh : {false, true}) {
        SCOPED_TRACE(dh ? "Dollimore-Heal" : "BJH");
        CBJHAdReportType bjhType(nullptr, 0);
        CDHAdReportType dhType(nullptr, 0);
        const CBJHBaseReportType& report = dh ? static_cast<const CBJHBaseReportType&>(dhType) : bjhType;
        const NMeta::STypeValue tree = NMeta::DescribeValueTree(report);
        // The report type's node holds the options as one base part with an empty name.
        ASSERT_EQ(tree.bases.size(), 1u);
        EXPECT_TRUE(tree.members.empty());
        const NMeta::STypeValue& options = tree.bases[0];
        EXPECT_EQ(options.label.ToUtf8(), "");
        ASSERT_EQ(options.members.size(), 20u);
        const std::string pore = Text(32680);
        const std::vector<std::string> names{
            Text(8776), Text(8770), Text(8771), Text(8772), Text(8773), Text(3615), Text(8774),
            Text(3642) + " (" + pore + ", " + Text(3549) + ")", Text(3642) + " (" + pore + ", " + Text(3550) + ")",
            Text(3583) + " (" + pore + ")", Text(32686), Text(3567), Text(3555), Text(3592), Text(3584),
            Text(32684) + " (" + pore + ")", Text(32687), Text(3589), Text(32688), Text(3566) + " (" + Text(3514) + ")"};
        for (std::size_t i = 0; i < names.size(); ++i)
            EXPECT_EQ(options.members[i].label.ToUtf8(), names[i]) << i;

        // Eight report switches, only the table's on, named by the report enumeration.
        const NMeta::STypeValue& pages = options.members[10];
        ASSERT_EQ(pages.members.size(), 8u);
        for (std::size_t i = 0; i < 8; ++i) {
            EXPECT_EQ(pages.members[i].label.ToUtf8(), GetBJHReportText(static_cast<int>(i)).ToUtf8());
            EXPECT_EQ(pages.members[i].value.ToUtf8(), i == 0 ? "1" : "0");
            EXPECT_EQ(pages.members[i].display.ToUtf8(), Text(i == 0 ? 1480 : 1481));
        }
        // The column choice: its base part holds the six choices "1" to "6".
        const NMeta::STypeValue& columns = options.members[17];
        ASSERT_EQ(columns.bases.size(), 1u);
        ASSERT_EQ(columns.bases[0].members.size(), 1u);
        const NMeta::STypeValue& choices = columns.bases[0].members[0];
        EXPECT_EQ(choices.label.ToUtf8(), Text(3589));
        const int defaults[] = {11, 1, 2, 3, 6, 7};
        ASSERT_EQ(choices.members.size(), 6u);
        for (std::size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(choices.members[i].label.ToUtf8(), std::to_string(i + 1));
            EXPECT_EQ(choices.members[i].display.ToUtf8(), GetBJHColumnText(defaults[i]).ToUtf8());
        }
        EXPECT_EQ(options.members[13].value.ToUtf8(), "2");
        EXPECT_EQ(options.members[13].display.ToUtf8(), Text(8775));
        // Six graphs named by their slots, each with its plot options and three members.
        const NMeta::STypeValue& graphs = options.members[18];
        ASSERT_EQ(graphs.members.size(), 6u);
        for (std::size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(graphs.members[i].label.ToUtf8(), GetBJHPlotText(static_cast<int>(i)).ToUtf8());
            EXPECT_EQ(graphs.members[i].bases.size(), 1u);
            EXPECT_EQ(graphs.members[i].members.size(), 3u);
        }
    }
}

TEST(BJHDescription, EditsGiveTheirOwnChanges)
{
    RegisterAll();
    CBJHAdReportType bjh(nullptr, 0);
    const std::vector<std::string> defaults = LeavesOf(bjh);
    // Leaves read " / " before each label: the options base part has an empty one.
    const std::string graph3 = " /  / " + Text(32688) + " / " + GetBJHPlotText(2).ToUtf8();
    const std::string kind = Text(3597) + " (" + Text(3465) + ")";

    bjh.GetPlot(2).graphKind = 6;
    EXPECT_EQ(Changed(defaults, LeavesOf(bjh)),
              std::vector<std::string>{graph3 + " / " + kind + ": 6 (" + GetBJHPlotDataText(6).ToUtf8() + ")"});
    EXPECT_EQ(GetBJHPlotDataText(4).ToUtf8(), Text(8778) + " (" + Text(32680) + ")");
    bjh.GetPlot(2).graphKind = 4;

    // A column past the enumeration shows its number and the text of an unknown value.
    bjh.GetColumns().SetColumn(2, 12);
    EXPECT_EQ(Changed(defaults, LeavesOf(bjh)),
              std::vector<std::string>{" /  / " + Text(3589) + " /  / " + Text(3589) + " / 3: 12 (" + Text(3433) + ")"});
    bjh.GetColumns().SetColumn(2, 2);

    // A double keeps 14 significant digits.
    bjh.SetPoreFraction(1.0 / 3.0);
    EXPECT_EQ(Changed(defaults, LeavesOf(bjh)),
              std::vector<std::string>{" /  / " + Text(3583) + " (" + Text(32680) + "): 0.33333333333333 (0.33333333333333)"});
    bjh.SetPoreFraction(0.0);

    // A fixed pore table of ten rows growing to eleven adds the entry "11".
    CFixedPoreTable& sizes = bjh.GetFixedPoreTable();
    sizes.SetSize(10);
    const std::vector<std::string> ten = LeavesOf(bjh);
    sizes.SetSize(11);
    const std::vector<std::string> added = Changed(ten, LeavesOf(bjh));
    ASSERT_EQ(added.size(), 1u);
    const std::string table = " /  / " + Text(32684) + " (" + Text(32680) + ") / 11";
    EXPECT_EQ(added[0].rfind(table, 0), 0u) << added[0];
}

}  // namespace VESTRA_TEST_FILE
