// The BET options as others see them: the options listing, the XML export, the member
// description of the change record, and the editors that do not open without their forms.
#include "reports/fits/BETReportType.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "core/data/TypeRegistry.h"
#include "core/quantities/QuantityTypes.h"
#include "core/xml/XmlElementWriter.h"
#include "reports/fits/ReportsFitsLibrary.h"
#include "reports/framework/InteractiveEditorMaker.h"
#include "reports/framework/ReportTypeTexts.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/model/options/ReportList.h"
#include "reports/model/options/ReportOptionsSubset.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/options/ExportOptions.h"
#include "tests/reports/model/tables/TableReadBack.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace table_read_back;

// Texts are looked up by number, so the expectations hold whatever wording the program's texts
// have. Yes and No give a row as "name=value", the form in which the test joins the rows it reads
// back.
std::string Text(unsigned int id) { return CStr(id).ToUtf8(); }
std::string Yes(unsigned int id) { return Text(id) + "=" + Text(CReportParamTable::kYesText); }
std::string No(unsigned int id) { return Text(id) + "=" + Text(CReportParamTable::kNoText); }

// Builds the expected row of a range through the quantity type Q. Its conversion and formatting
// are thus those of the program, and the unit follows once, after the upper value. Q matters: the
// same numbers give another text for a pressure than for a volume.
template <class Q>
std::string RangeRow(unsigned int id, double lower, double upper)
{
    Q low;
    low.SetRawValue(lower);
    Q high;
    high.SetRawValue(upper);
    return Text(id) + "=" + low.GetSecondText().ToUtf8() + " to " + high.GetSecondText().ToUtf8() + " " +
           low.GetUnitText().ToUtf8();
}

// The report options of a sample offering the BET report alone, BET selected.
class CBETOnlySection : public CReportOptionsSubset {
public:
    // The cast picks the constructor that takes a Hub, which a bare nullptr would not say. The
    // list of makers has one entry, so BET is the only report type offered, and it is then
    // selected by its number, 103.
    CBETOnlySection()
        : CReportOptionsSubset(static_cast<Hub*>(nullptr),
                               {[](CCoordSubset* owner) -> CReportTypeBase* { return new CBETReportType(owner, 0); }})
    {
        AddSelectedReport(103);
    }
    // The result of the cast is used without a check, which holds because the constructor's one
    // maker creates a CBETReportType and number 103 finds it.
    CBETReportType& BET() { return *dynamic_cast<CBETReportType*>(GetReportList().GetById(103)); }
};

// One listing case, filled by position: the BET plot with its two autoscale switches, then the
// isotherm plot with its own two. The rows are complete and in order, blank ones included.
struct SListingCase {
    const char* what;
    std::uint16_t betPlot, autoX, autoY, isothermPlot, autoX2, autoY2;
    std::vector<std::string> rows;
};

}  // namespace

// A plot that is switched off gives its own row and nothing of its axes, even where these are
// fixed. For a plot that is on, an autoscaled axis gives a Yes row, and a fixed one a No row
// followed by its range. Both y ranges have text 7081 but differ in quantity: the transform for
// BET, the adsorbed volume for the isotherm.
TEST(BETReportTypeOptions, ListingRowsFollowTheFlags)
{
    const std::string blank = "  =  ";
    const std::string fit = RangeRow<DPressureRel>(7105, 0.05, 0.30);
    const std::vector<SListingCase> cases{
        {"defaults: BET plot scaled itself, no isotherm plot",
         1, 1, 1, 0, 1, 1,
         {Yes(7062), Yes(7063), No(7068), Yes(7066), Yes(7067), blank, No(7064), blank, fit, blank}},
        {"BET plot off: none of its rows",
         0, 0, 0, 0, 1, 1,
         {Yes(7062), No(7063), blank, No(7064), blank, fit, blank}},
        {"BET plot with fixed axes",
         1, 0, 0, 0, 1, 1,
         {Yes(7062), Yes(7063), No(7068), No(7066), RangeRow<DPressureRel>(7080, 0.0, 1.0), No(7067),
          RangeRow<DBETTransform>(7081, 0.0, 99.999999), blank, No(7064), blank, fit, blank}},
        {"isotherm plot with fixed x, BET plot scaled itself",
         1, 1, 1, 1, 0, 1,
         {Yes(7062), Yes(7063), No(7068), Yes(7066), Yes(7067), blank, Yes(7064), No(7068), No(7066),
          RangeRow<DPressureRel>(7080, 0.0, 1.0), Yes(7067), blank, fit, blank}},
        {"isotherm plot with fixed y",
         0, 1, 1, 1, 1, 0,
         {Yes(7062), No(7063), blank, Yes(7064), No(7068), Yes(7066), No(7067),
          RangeRow<DVolumeAds>(7081, 0.0, 9999.9999), blank, fit, blank}},
    };
    for (const SListingCase& c : cases) {
        SCOPED_TRACE(c.what);
        CBETOnlySection section;
        CBETReportType& bet = section.BET();
        bet.SetDefaults();
        // All six switches are set in each case, after SetDefaults, so no case depends on what the
        // defaults happen to be.
        bet.SetPageFlag(CBETReportType::BETPlot, c.betPlot);
        bet.SetGraphFlag(CBETReportType::AutoX, c.autoX);
        bet.SetGraphFlag(CBETReportType::AutoY, c.autoY);
        bet.SetPageFlag(CBETReportType::IsothermPlot, c.isothermPlot);
        bet.SetGraphFlag(CBETReportType::AutoX2, c.autoX2);
        bet.SetGraphFlag(CBETReportType::AutoY2, c.autoY2);
        SReportPage report;
        CExportOptions shown;
        shown.flags[0] = 1;
        // Through the section's listing, which writes the BET table last.
        section.AddOptionsSummary(report.page, report.model, shown, nullptr);
        // The section writes more than the BET table, so the last one is taken. The assertion
        // comes first because back() of an empty vector is undefined.
        const std::vector<CReportTableData*> tables = Tables(*report.page);
        ASSERT_FALSE(tables.empty());
        const CReportTableData& table = *tables.back();
        std::vector<std::string> rows;
        for (const auto& [name, value] : Rows(table))
            rows.push_back(name + "=" + value);
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(table.GetTitle().ToUtf8(), Text(5169));
    }
}

// Both ranges have the same id and are told apart by their scope: global is the report range and
// lineFit the fit bounds. They are equal by default, so both must be written even when they do not
// differ.
TEST(BETReportTypeOptions, XmlOfTheDefaultsHasTheGlobalAndTheLineFitRange)
{
    CBETReportType bet(nullptr, 0);
    bet.SetDefaults();
    CXmlElementWriter writer;
    writer.NewDocument("sample", "1");
    pugi::xml_node options = writer.GetCurrent().append_child("reportOptions");
    bet.WriteXml(writer, options);
    std::ostringstream xml;
    // Raw format with an empty indent writes no line breaks or spaces between the elements, so the
    // output can be compared as one exact string.
    options.print(xml, "", pugi::format_raw);
    EXPECT_EQ(xml.str(), "<reportOptions><report id=\"bet\">"
                         "<range id=\"relativePressure\" scope=\"global\"><min>0.05</min><max>0.3</max></range>"
                         "<range id=\"relativePressure\" scope=\"lineFit\"><min>0.05</min><max>0.3</max></range>"
                         "</report></reportOptions>");

    // Without the export's element nothing is written anywhere.
    CXmlElementWriter empty;
    empty.NewDocument("sample", "1");
    // A null node stands for an export without its element. The writer has an open document at
    // this point, and the check makes sure that the report is not put there instead.
    bet.WriteXml(empty, pugi::xml_node());
    EXPECT_TRUE(empty.GetCurrent().child("report").empty());
}

namespace {

// Registers the library first, since the description is looked up by type in what has been
// registered. One test calls this twice, so registering again must do no harm. Without a describe
// function the tree comes back empty, which the count of members would show.
NMeta::STypeValue Describe(const CBETReportType& bet)
{
    RegisterReportsFitsLibrary();
    const NMeta::SMemberInfo& description = FindTypeDescription(std::type_index(typeid(CBETReportType)));
    NMeta::STypeValue tree;
    if (description.describe)
        description.describe(NMeta::SMemberDesc{&bet, {}}, tree);
    return tree;
}

// "label: value" of every leaf below the node, labels joined by " / ".
void Leaves(const NMeta::STypeValue& node, const std::string& path, std::vector<std::string>& out)
{
    // A node is a leaf when it has neither members nor bases. Its value is used, not its display
    // text. Each level puts " / " before its label, so with an empty start path the results begin
    // with " / ".
    if (node.members.empty() && node.bases.empty()) {
        out.push_back(path + ": " + node.value.ToUtf8());
        return;
    }
    for (const auto& child : node.members)
        Leaves(child, path + " / " + child.label.ToUtf8(), out);
    for (const auto& child : node.bases)
        Leaves(child, path + " / " + child.label.ToUtf8(), out);
}

}  // namespace

// The order of the captions is checked along with their texts, as members are compared by index.
// The count is asserted first, since the loop and the checks after it index up to member 7.
TEST(BETReportTypeOptions, DescriptionListsTheEightMembersUnderTheirCaptions)
{
    CBETReportType bet(nullptr, 0);
    bet.SetDefaults();
    const NMeta::STypeValue tree = Describe(bet);
    ASSERT_EQ(tree.members.size(), 8u);
    const std::vector<std::string> captions{
        Text(3561),
        Text(NReportTypeTexts::kReportPages),
        Text(3524),
        Text(3576) + " (" + Text(3466) + ")",
        Text(3514) + " (" + Text(3566) + ")",
        Text(8769) + " (" + Text(3549) + ")",
        Text(8769) + " (" + Text(3550) + ")",
        Text(3576),
    };
    for (std::size_t i = 0; i < captions.size(); ++i)
        EXPECT_EQ(tree.members[i].label.ToUtf8(), captions[i]) << i;

    // Flags by their enumeration captions, shown as yes or no.
    const NMeta::STypeValue& pages = tree.members[1];
    ASSERT_EQ(pages.members.size(), 4u);
    EXPECT_EQ(pages.members[1].label.ToUtf8(), Text(3568) + ", " + Text(3579));
    EXPECT_EQ(pages.members[2].display.ToUtf8(), Text(1481));
    EXPECT_EQ(pages.members[3].label.ToUtf8(), Text(3578));
    EXPECT_EQ(pages.members[3].display.ToUtf8(), Text(1480));
    const NMeta::STypeValue& graphs = tree.members[0];
    ASSERT_EQ(graphs.members.size(), 6u);
    EXPECT_EQ(graphs.members[5].label.ToUtf8(), Text(3573) + ", Y (2)");
    EXPECT_EQ(tree.members[7].display.ToUtf8(), Text(1481));
    ASSERT_FALSE(tree.members[2].members.empty());
    // rfind with position 0 looks at the start of the text only, so this asks whether the label
    // begins with the caption, whatever follows it.
    EXPECT_EQ(tree.members[2].members.front().label.ToUtf8().rfind(Text(3574), 0), 0u);
}

// The lower bound is set to the value it already has, so only the upper one changes, from 0.3 to
// 0.25. The change record must show one leaf for it and leave the report range, which has the same
// limits by default, alone.
TEST(BETReportTypeOptions, AChangedFitBoundIsOneChange)
{
    CBETReportType bet(nullptr, 0);
    bet.SetDefaults();
    std::vector<std::string> before;
    Leaves(Describe(bet), "", before);
    bet.SetFitBounds(0.05, 0.25);
    std::vector<std::string> after;
    Leaves(Describe(bet), "", after);
    // The two lists are compared by position, so they must be equally long; a leaf more or less
    // would shift all that follow and show them as changed.
    ASSERT_EQ(before.size(), after.size());
    std::vector<std::string> changed;
    for (std::size_t i = 0; i < after.size(); ++i)
        if (before[i] != after[i])
            changed.push_back(after[i]);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0], " / " + Text(8769) + " (" + Text(3550) + "): 0.25");
}

TEST(BETReportTypeOptions, EditorsOpenNothingWithoutTheirForms)
{
    CBETReportType bet(nullptr, 0);
    bool asked = false;
    // This maker returns 1 and notes that it was called. The 0 from OpenInteractiveEditor and the
    // unset note together show that the call ended before reaching it, and not that the maker
    // refused.
    SetInteractiveEditorMaker([&](CReportType&, CReportType&, CContainer*, int, const std::shared_ptr<GADList>&) {
        asked = true;
        return 1;
    });
    EXPECT_EQ(bet.GetInteractivePageCount(), 1);
    EXPECT_EQ(bet.OpenInteractiveEditor(nullptr, 0, std::make_shared<GADList>()), 0);
    bet.Edit(nullptr);
    EXPECT_FALSE(asked);
    // The maker is kept beyond this call and holds a reference to the local variable, so it has to
    // be taken out before the test returns. A later editor would otherwise write to a variable
    // that no longer exists.
    SetInteractiveEditorMaker({});
}

}  // namespace VESTRA_TEST_FILE
