// The report-options editor in a real document window: the inside diameter refused outside
// 1 to 12, enabled only while the thermal-transpiration switch is on, both disabled where
// the file's program does not list them, and a report-options file that cannot be read.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "sample/reportopt/GasAdsReportOpt.h"
#include "sample/reportopt/gui/GasAdsReportOptEditor.h"
#include "sample/reportopt/gui/GasAdsReportOptEditorMakers.h"
#include "tests/sample/tube/gui/SectionEditorFixture.h"
#include "storage/hub/BaseVXI.h"
#include "storage/hub/CodeRequest.h"
#include "storage/hub/Hub.h"
#include "ui/fields/edit/VXNumericEditField.h"

namespace VESTRA_TEST_FILE {

namespace {

using section_editors::CSectionDocument;
using OptionsDocument = CSectionDocument<CGasAdsReportOpt>;

class GasAdsReportOptEditorTest : public section_editors::SectionEditorTest {
protected:
    // Installed before any window is opened, since the window gets its editor through these
    // makers.
    GasAdsReportOptEditorTest() { InstallGasAdsReportOptEditorMakers(); }
    // The windows are closed here because the document is a member of this class and is destroyed
    // right after this body. Left to the base class, they would be closed after the document they
    // show was gone.
    ~GasAdsReportOptEditorTest() override { CloseWindows(); }

    // Builds the document with the given program flags and opens its window. The result is null
    // when the window's editor is of another type, so the tests check it first.
    CGasAdsReportOptEditor* Open(const std::vector<std::int32_t>& flags, bool thermTrans)
    {
        document = std::make_unique<OptionsDocument>(&Manager(), Spec("s.SMP"), flags, catalogue);
        // Both values are set before the window opens, so the editor's first display already has
        // to reflect them. 9.53 is also the value that a refused entry must leave in place.
        Options().SetUseThermTransCorrection(thermTrans ? 1 : 0);
        Options().SetInsideDiameterOfTube(9.53);
        return dynamic_cast<CGasAdsReportOptEditor*>(OpenWindow(*document));
    }
    CGasAdsReportOpt& Options() { return document->section; }

    std::vector<ReportTypeMaker> catalogue;
    std::unique_ptr<OptionsDocument> document;
};

struct SDiameterCase {
    const char* typed;
    bool accepted;
    // What the section should hold after typing: the typed number if accepted, otherwise the 9.53
    // set by Open.
    double stored;
};

class InsideDiameterTest : public GasAdsReportOptEditorTest, public ::testing::WithParamInterface<SDiameterCase> {};

TEST_P(InsideDiameterTest, RangeIsOneToTwelve)
{
    const SDiameterCase& c = GetParam();
    // The field can be typed into only with both the program's flag and the switch on, so the test
    // needs the two together.
    CGasAdsReportOptEditor* editor = Open({7183}, true);
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->GetDiameterField(), nullptr);
    Type(CGasAdsReportOptEditor::kDiameter, c.typed);
    // Two effects are checked for each entry: a refused one marks the field as wrong, and it does
    // not reach the section.
    EXPECT_EQ(editor->GetDiameterField()->HasError(), !c.accepted) << c.typed;
    EXPECT_DOUBLE_EQ(Options().GetInsideDiameterOfTube(), c.stored) << c.typed;
}

// The ends 1.00 and 12.00 are accepted, and half a millimetre beyond either end is refused.
INSTANTIATE_TEST_SUITE_P(Values, InsideDiameterTest,
                         ::testing::Values(SDiameterCase{"1.00", true, 1.0}, SDiameterCase{"12.00", true, 12.0},
                                           SDiameterCase{"0.50", false, 9.53}, SDiameterCase{"12.50", false, 9.53}));

TEST_F(GasAdsReportOptEditorTest, DiameterFollowsTheSwitchAtOnce)
{
    ASSERT_NE(Open({7183}, true), nullptr);
    EXPECT_TRUE(Enabled(CGasAdsReportOptEditor::kThermTransCheck));
    EXPECT_TRUE(Enabled(CGasAdsReportOptEditor::kDiameter));
    // The click has to change the section's value and the diameter field's state at once, without
    // the window being opened again. The second click shows that it works in both directions.
    Click(CGasAdsReportOptEditor::kThermTransCheck);
    EXPECT_EQ(Options().GetUseThermTransCorrection(), 0);
    EXPECT_FALSE(Enabled(CGasAdsReportOptEditor::kDiameter));
    Click(CGasAdsReportOptEditor::kThermTransCheck);
    EXPECT_EQ(Options().GetUseThermTransCorrection(), 1);
    EXPECT_TRUE(Enabled(CGasAdsReportOptEditor::kDiameter));
}

TEST_F(GasAdsReportOptEditorTest, WithoutTheProgramsFlagBothFieldsStayVisibleButDisabled)
{
    // The switch is on here, so a disabled diameter can only be due to the missing flag and not to
    // the switch.
    ASSERT_NE(Open({}, true), nullptr);
    for (int id : {int(CGasAdsReportOptEditor::kThermTransCheck), int(CGasAdsReportOptEditor::kDiameter)}) {
        EXPECT_TRUE(Shows(id)) << id;
        EXPECT_FALSE(Enabled(id)) << id;
    }
}

TEST_F(GasAdsReportOptEditorTest, OptionsFileThatCannotBeReadKeepsTheSelection)
{
    ASSERT_NE(Open({7183}, true), nullptr);
    Options().SetHeaderText(CStr(u"mine"));
    // The block carries the section's own id, so the load fails over its two-byte body and not
    // over a wrong kind of block.
    WriteBlockFile("broken.RPO", Options().GetBlockId(), std::string("\x01\x02", 2));  // cut short
    // Load reports the failure as 0. The values set before must survive it, so nothing half read
    // may be left in the section.
    EXPECT_EQ(Options().Load(Spec("broken.RPO"), 3), 0);
    EXPECT_EQ(Options().GetHeaderText(), CStr(u"mine"));
    EXPECT_EQ(Options().GetUseThermTransCorrection(), 1);
}

// Another holder of the document's file: answers the state query with a mask and keeps
// the capacity of each query it got.
class CAskedHolder : public CBaseVXI {
public:
    CAskedHolder(Hub* hub, std::uint16_t mask) : CBaseVXI(hub), m_mask(mask) {}
    void OnItemChanged(const SHubCode&, CBaseRequest*) override {}
    int AnswerRequest(const SHubCode&, CBaseRequest& request) override
    {
        // Of gives null when the request is not the state query. Such requests get no opinion, so
        // this holder does not influence them.
        CodeRequest* ask = CodeRequest::Of(&request, CodeRequest::kAskLockMask);
        if (!ask)
            return kNoOpinion;
        // Noted before the mask is set, so the list shows what the editor asked with.
        asked.push_back(ask->GetCapacity());
        ask->SetMask(m_mask);
        return kAgree;
    }
    std::vector<std::uint16_t> asked;

private:
    std::uint16_t m_mask;
};

TEST_F(GasAdsReportOptEditorTest, TheHubsAnswerOnlyDisablesAndLeavesTheOtherFieldsAsTheyWere)
{
    CAskedHolder holder(&Manager(), 8);
    // The holder takes its code on the same path as the document and before the editor opens, so
    // that the editor's first query already finds it.
    const SHubCode code = Manager().AcquireCode(&holder, 0, Spec("s.SMP").GetFullPath(), 1);
    ASSERT_FALSE(code.IsNull());
    // Without the program's flag both switches stay disabled: an answer that told the fields
    // with argument 0 would enable every field its mask leaves alone.
    CGasAdsReportOptEditor* editor = Open({}, true);
    ASSERT_NE(editor, nullptr);
    ASSERT_FALSE(holder.asked.empty()) << "the editor asks the hub";
    // Each query has to arrive with capacity 0, however many the editor sends.
    for (std::uint16_t capacity : holder.asked)
        EXPECT_EQ(capacity, 0);
    for (int id : {int(CGasAdsReportOptEditor::kThermTransCheck), int(CGasAdsReportOptEditor::kDiameter)})
        EXPECT_FALSE(Enabled(id)) << id;
    // Closed here and not left to the fixture: the holder is local to this test, so windows still
    // open at its end would outlast it. The code is given back after that, while the holder still
    // exists.
    CloseWindows();
    Manager().Release(&holder, code);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
