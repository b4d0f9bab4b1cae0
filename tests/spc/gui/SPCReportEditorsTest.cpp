// The SPC report editors offscreen: the control chart, its graph editor and the
// regression keep what OK confirms and give it back on Cancel; OK is refused with 2643
// without variables and 2644 without samples; the sample button takes the file-list
// window's choice; only the save button writes block 577 into the store.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "core/gui/QtText.h"
#include "core/text/Format.h"
#include "platform/gui/DialogTemplateInstance.h"
#include "reports/output/gui/options/GraphAxisSubEditor.h"
#include "spc/gui/ControlGraphEdit.h"
#include "spc/gui/InstallSPCEditors.h"
#include "spc/gui/SPCControlEdit.h"
#include "spc/gui/SPCReportSubEdit.h"
#include "spc/gui/SPCRegressionEdit.h"
#include "spc/manager/SPCManager.h"
#include "spc/report/SPCControl.h"
#include "spc/report/SPCRegression.h"
#include "spc/variables/GasLibSPCVariable.h"
#include "spc/variables/SPCFormatters.h"
#include "spc/variables/SPCVarList.h"
#include "spc/variables/SPCVariable.h"
#include "tests/sample/document/SampleDocumentFixture.h"
#include "tests/support/LittleEndianBytes.h"
#include "tests/spc/gui/SPCDialogSteps.h"
#include "tests/support/ModalSteps.h"

namespace VESTRA_TEST_FILE {

namespace {

using sample_document_test::CBytes;
using sample_document_test::CMessageCatcher;
using sample_document_test::SampleDocumentTest;
using namespace spc_gui_test;

// Unit-free variables: BET C, BET correlation, Langmuir b.
constexpr std::int16_t kC = 119;
constexpr std::int16_t kR = 121;
constexpr std::int16_t kB = 122;
constexpr int kOk = 1;
constexpr int kCancel = 2;

// The parameters 760 and 0 are the ones the store test later looks for, byte by byte, behind the
// id.
CGasLibSPCVariable Var(std::int16_t id) { return CGasLibSPCVariable(id, 760.0, 0.0); }

// The empty variable, then the ids.
std::unique_ptr<CBaseSPCVarList> ListOf(std::initializer_list<std::int16_t> ids)
{
    // The list is made with a null hub, so it needs no file. The given ids start at index 1 behind
    // the empty variable, which is why a combo index of 2 means the second id given.
    auto list = std::make_unique<CGasLibSPCVarList>(static_cast<Hub*>(nullptr));
    for (std::int16_t id : ids)
        list->Append(Var(id));
    return list;
}




// The substitute text differs from an empty label, so a failed comparison tells a missing control
// from a blank one.
std::string LabelText(QWidget* window, int id)
{
    auto* label = qobject_cast<QLabel*>(ControlOf(window, id));
    return label ? label->text().toStdString() : std::string("(no label)");
}

// A missing control counts as disabled.
bool Enabled(QWidget* window, int id)
{
    QWidget* control = ControlOf(window, id);
    return control && control->isEnabled();
}

// The report editors work on the report they are given. Tests set up a report, run its editor
// through RunControl or RunRegression with steps that click inside the window, and then check the
// report's fields and the messages caught meanwhile.
class SPCReportEditorsTest : public SampleDocumentTest {
protected:
    SPCReportEditorsTest()
    {
        BuildSPCFormatters();
        // The maker for the graph-axis sub-editors is installed before a test opens a report
        // editor.
        InstallGraphAxisSubEditorMaker();
    }

    // Runs the chart's editor with the steps; the window stays open when the steps leave it
    // so, and is then cancelled. True for OK.
    template <class Editor, class Report>
    bool RunEditor(Report& report, const std::function<void(QWidget*)>& steps)
    {
        Editor editor(nullptr, report);
        return testgui::RunWhileModal(
            [&] {
                editor.RunModal();
                // The answer comes from the editor's cancelled state, not from what RunModal
                // returns.
                return !editor.IsCancelled();
            },
            [&](QWidget* window) {
                steps(window);
                // A refused OK leaves the window open, and the modal run would then never end.
                // Cancelling here also serves tests whose steps only look at the window; in both
                // cases the result is false.
                if (window->isVisible())
                    ClickIn(window, kCancel);
            });
    }
    bool RunControl(CSPCControl& report, const std::function<void(QWidget*)>& steps)
    {
        return RunEditor<CSPCControlEdit>(report, steps);
    }
    bool RunRegression(CSPCRegression& report, const std::function<void(QWidget*)>& steps)
    {
        return RunEditor<CSPCRegressionEdit>(report, steps);
    }

    // Collects the texts of the messages shown during a test. It lives as long as the fixture, so
    // a test that loops over cases clears it for each one.
    CMessageCatcher messages;
};

TEST_F(SPCReportEditorsTest, ControlChartOKNeedsAVariableAndSamples)
{
    struct Case {
        std::vector<std::size_t> graphs;  // graphs given kC
        bool withFile;
        bool allSamples;
        unsigned int message;  // 0: accepted
    };
    // A missing variable gives 2643 whether the samples come from a file or from the all-samples
    // choice. A variable without samples gives 2644. One variable on any of the tried graphs is
    // enough, as the accepted cases use only graph 2 or only graph 1.
    const Case cases[] = {
        {{}, true, false, 2643},
        {{}, false, true, 2643},
        {{0}, false, false, 2644},
        {{2}, false, true, 0},
        {{1}, true, false, 0},
    };
    for (const Case& c : cases) {
        // The list offers kC in every case, so what decides is whether a graph uses it, not
        // whether it could be chosen.
        CSPCControl report(nullptr, ListOf({kC}));
        for (std::size_t graph : c.graphs)
            report.graphs[graph].SetVariable(Var(kC));
        if (c.withFile)
            report.samples.GetFiles().Append(Spec("a.SMP"));
        report.samples.SetAllSamples(c.allSamples);
        messages.shown->clear();
        const bool accepted = RunControl(report, [](QWidget* window) { ClickIn(window, kOk); });
        EXPECT_EQ(accepted, c.message == 0) << c.message;
        // The expected text is loaded by the message's number, so the check does not depend on its
        // wording. An accepted OK must show nothing at all.
        const std::vector<std::string> expected =
            c.message == 0 ? std::vector<std::string>{} : std::vector<std::string>{CStr(c.message).ToUtf8()};
        EXPECT_EQ(*messages.shown, expected);
    }
}

TEST_F(SPCReportEditorsTest, ControlChartKeepsWhatOKConfirmsAndGivesItBackOnCancel)
{
    // Both rounds make the same clicks and differ only in the closing button, so every difference
    // in the checks below is due to OK or Cancel.
    for (const int close : {kOk, kCancel}) {
        CSPCControl report(nullptr, ListOf({kC}));
        // With a variable and all samples set, OK has no reason to refuse, so the OK round really
        // tests what is stored.
        report.graphs[0].SetVariable(Var(kC));
        report.samples.SetAllSamples(true);
        const bool accepted = RunControl(report, [&](QWidget* window) {
            ClickIn(window, 1335);  // minutes since the first sample
            ClickIn(window, 1244);  // data-table page
            ClickIn(window, 1047);  // title off
            ClickIn(window, 1361);  // printer
            ClickIn(window, close);
        });
        EXPECT_EQ(accepted, close == kOk);
        // The value after the colon is the one the new report started with: 1335 sets the sort
        // kind to 3, and Cancel has to return it to 0. The three checks that follow work the same
        // way.
        EXPECT_EQ(report.sortKind, close == kOk ? 3 : 0);
        EXPECT_EQ(report.dataTable, close == kOk ? 1 : 0);
        EXPECT_EQ(report.showTitle, close == kOk ? 0 : 1);
        EXPECT_EQ(report.destination.GetDestination(), close == kOk ? 1 : 0);
        EXPECT_FALSE(report.HasSnapshot()) << "the editor drops its snapshot";
    }
}

TEST_F(SPCReportEditorsTest, ControlChartShowsItsGraphsAndHidesControl1343)
{
    CSPCControl report(nullptr, ListOf({kC, kR}));
    // Only the middle graph gets a variable, so its label 1321 must show the name while 1317 and
    // 1324 show the text for no variable. This also shows which label belongs to which graph.
    report.graphs[1].SetVariable(Var(kR));
    RunControl(report, [&](QWidget* window) {
        EXPECT_EQ(LabelText(window, 1317), CStr(CBaseSPCVariable::kNoVariableTextId).ToUtf8());
        EXPECT_EQ(LabelText(window, 1321), Var(kR).GetName(ESPCNameForm::ListName).ToUtf8());
        EXPECT_EQ(LabelText(window, 1324), CStr(CBaseSPCVariable::kNoVariableTextId).ToUtf8());
        EXPECT_FALSE(ControlOf(window, 1343)->isVisible());
        EXPECT_FALSE(Enabled(window, 1343));
        // Searching backwards from position 0 can only match at the very start, so a result of 0
        // means the caption begins with the name.
        EXPECT_EQ(FromQString(window->windowTitle()).ToUtf8().rfind(report.GetVarList().GetName().ToUtf8(), 0), 0u)
            << "the caption starts with the list's name";
    });
}

TEST_F(SPCReportEditorsTest, TitleAndLogoFieldsFollowTheirBoxesAndTheBrowsedLogoIsTaken)
{
    CSPCControl report(nullptr, ListOf({kC}));
    RunControl(report, [&](QWidget* window) {
        // These four controls follow box 1067, while 1245 follows the title box 1047. Both boxes
        // start ticked, so one click on each has to disable its fields.
        const int logoFields[] = {1075, 1102, 1135, 1121};
        EXPECT_TRUE(Enabled(window, 1245));
        for (const int id : logoFields)
            EXPECT_TRUE(Enabled(window, id)) << id;
        ClickIn(window, 1047);
        ClickIn(window, 1067);
        EXPECT_FALSE(Enabled(window, 1245));
        for (const int id : logoFields)
            EXPECT_FALSE(Enabled(window, id)) << id;
    });
    // The editor is made here and not through RunControl because the steps need the object itself
    // to hand it a logo.
    CSPCControlEdit editor(nullptr, report);
    testgui::RunWhileModal(
        [&] { return editor.RunModal(); },
        [&](QWidget* window) {
            // The full path is taken, but the field shows only the file name.
            editor.GetReportSubEdit()->TakeLogo(CStr(u"/pictures/plant.BMP"));
            auto* field = qobject_cast<QLineEdit*>(ControlOf(window, 1075));
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(field->text().toStdString(), "plant.BMP");
            ClickIn(window, kCancel);
        });
    // The logo is again the one the report had before the window opened, so taking a logo counts
    // as a change that Cancel undoes.
    EXPECT_EQ(report.logoFile, CStr(u"orxlogo.emf")) << "Cancel gives the logo back";
}

TEST_F(SPCReportEditorsTest, GraphEditorWritesItsCopyBackOnOKOnly)
{
    for (const int close : {kOk, kCancel}) {
        CSPCControl report(nullptr, ListOf({kC, kR}));
        // The samples are settled here, so only the missing graph variable can make the chart's OK
        // refuse at the end.
        report.samples.SetAllSamples(true);
        const bool accepted = RunControl(report, [&](QWidget* window) {
            testgui::ModalSteps graph([&](QWidget* editor) {
                // The caption is the list's name, a space and the numbered text 2285. The first
                // graph has index 0 and is shown as 1.
                EXPECT_EQ(FromQString(editor->windowTitle()),
                          report.GetVarList().GetName() + CStr(u" ") + CStr(LoadFormat(2285) % 1));
                // Each number can be edited only under its own choice.
                EXPECT_FALSE(Enabled(editor, 1240));
                EXPECT_FALSE(Enabled(editor, 1249));
                // Choosing 1236 opens number 1240. Choosing 1248 then opens 1252 and 1253 but
                // leaves 1249 closed, since that one belongs to 1247.
                ClickIn(editor, 1236);
                EXPECT_TRUE(Enabled(editor, 1240));
                ClickIn(editor, 1248);
                EXPECT_TRUE(qobject_cast<QAbstractButton*>(ControlOf(editor, 1248))->isChecked());
                EXPECT_TRUE(Enabled(editor, 1248));
                EXPECT_TRUE(Enabled(editor, 1252));
                EXPECT_TRUE(Enabled(editor, 1253));
                EXPECT_FALSE(Enabled(editor, 1249));
                // These two clicks replace the choices made above, so the values checked at the
                // end are the last ones chosen, not the first.
                ClickIn(editor, 1235);  // the mean
                ClickIn(editor, 1247);  // N-sigma
                EXPECT_TRUE(Enabled(editor, 1249));
                // Index 0 is the empty variable and 1 is kC, which makes 2 kR.
                Choose(editor, 1223, 2);  // kR
                ClickIn(editor, close);
            });
            // The click returns only when the graph editor has closed, so the label read next
            // already shows the outcome: kR's name after OK, the text for no variable after
            // Cancel.
            ClickIn(window, 1271);
            EXPECT_EQ(LabelText(window, 1317), close == kOk ? Var(kR).GetName(ESPCNameForm::ListName).ToUtf8()
                                                            : CStr(CBaseSPCVariable::kNoVariableTextId).ToUtf8());
            // The chart itself is confirmed in both rounds. When the graph editor was cancelled,
            // the graph still has no variable, so this OK is refused and RunEditor closes the
            // window with Cancel.
            ClickIn(window, kOk);
        });
        EXPECT_EQ(accepted, close == kOk) << "without a graph variable OK is refused";
        const CControlGraph& graph = report.graphs[0];
        // After a cancelled graph editor the graph holds the empty variable, id 0, and has neither
        // centre line nor limits, although all of them had been chosen in the window.
        EXPECT_EQ(graph.GetVariable().GetId(), close == kOk ? kR : 0);
        EXPECT_EQ(graph.centreKind, close == kOk ? CControlGraph::kMeanCenter : CControlGraph::kNoCenter);
        EXPECT_EQ(graph.limitKind, close == kOk ? CControlGraph::kSigmaLimits : CControlGraph::kNoLimits);
    }
}

TEST_F(SPCReportEditorsTest, GraphEditorPreselectsTheLastMatchingEntryAndKeepsANewSelection)
{
    // kC stands at index 1 and again at index 3, so the graph's variable matches twice and the
    // preselection has to settle on 3.
    auto list = ListOf({kC, kR, kC});
    CControlGraph graph(list->NewVariable());
    graph.SetVariable(Var(kC));
    // Graph index 2 appears in the caption as number 3.
    CControlGraphEdit editor(nullptr, graph, 2, *list);
    const bool accepted = testgui::RunWhileModal([&] { return editor.Edit(); }, [&](QWidget* window) {
        EXPECT_EQ(qobject_cast<QComboBox*>(ControlOf(window, 1223))->currentIndex(), 3);
        EXPECT_TRUE(FromQString(window->windowTitle()).ToUtf8().find(CStr(LoadFormat(2285) % 3).ToUtf8()) !=
                    std::string::npos);
        Choose(window, 1223, 2);
        // This is read before OK is clicked, so the selection must already have reached the editor
        // when the combo box changes.
        EXPECT_EQ(editor.GetSelectedIndex(), 2) << "a new selection is committed at once";
        ClickIn(window, kOk);
    });
    EXPECT_TRUE(accepted);
    EXPECT_EQ(graph.GetVariable().GetId(), kR);
}

// Choosing the empty entry at index 0 leaves an axis without a variable. The regression needs the
// x axis and at least one of the three y axes, and then samples, before OK is accepted.
TEST_F(SPCReportEditorsTest, RegressionOKNeedsXAndAYVariableAndSamples)
{
    struct Case {
        int x, y1, y2, y3;  // list indexes: 1 kC, 2 kR, 3 kB
        bool allSamples;
        unsigned int message;
    };
    // In the first case x is kC and only the second y axis is used, which is enough. The second
    // case lacks x and the third lacks every y, both giving 2643. The last has x and the third y
    // but no samples, so it gives 2644.
    const Case cases[] = {
        {1, 0, 2, 0, true, 0},
        {0, 0, 2, 0, true, 2643},
        {1, 0, 0, 0, true, 2643},
        {1, 0, 0, 3, false, 2644},
    };
    for (const Case& c : cases) {
        CSPCRegression report(nullptr, ListOf({kC, kR, kB}));
        report.samples.SetAllSamples(c.allSamples);
        // The catcher outlives the loop's rounds, so a message from the case before would
        // otherwise be counted here.
        messages.shown->clear();
        const bool accepted = RunRegression(report, [&](QWidget* window) {
            Choose(window, 1272, c.x);
            Choose(window, 1273, c.y1);
            Choose(window, 1274, c.y2);
            Choose(window, 1275, c.y3);
            ClickIn(window, kOk);
        });
        EXPECT_EQ(accepted, c.message == 0) << c.message;
        const std::vector<std::string> expected =
            c.message == 0 ? std::vector<std::string>{} : std::vector<std::string>{CStr(c.message).ToUtf8()};
        EXPECT_EQ(*messages.shown, expected);
        if (accepted) {
            // Axis 0 is x and axes 1 to 3 are the y axes. A gap is kept: kR chosen for the second
            // y axis stays at index 2 and does not move up into the empty first one.
            EXPECT_EQ(report.axes[0].variable->GetId(), kC);
            EXPECT_EQ(report.axes[1].variable->GetId(), 0);
            EXPECT_EQ(report.axes[2].variable->GetId(), kR);
            EXPECT_EQ(report.axes[3].variable->GetId(), 0);
        }
    }
}

TEST_F(SPCReportEditorsTest, RegressionGivesBackOnCancel)
{
    CSPCRegression report(nullptr, ListOf({kC, kR}));
    // Var returns a temporary, so the axis is given a clone that stays alive after this statement.
    report.axes[0].variable = Var(kC).Clone();
    report.axes[1].variable = Var(kR).Clone();
    report.samples.SetAllSamples(true);
    const bool accepted = RunRegression(report, [&](QWidget* window) {
        // Before anything is changed, the combo boxes must show the report's variables by list
        // index: kC at 1 and kR at 2.
        EXPECT_EQ(qobject_cast<QComboBox*>(ControlOf(window, 1272))->currentIndex(), 1);
        EXPECT_EQ(qobject_cast<QComboBox*>(ControlOf(window, 1273))->currentIndex(), 2);
        // The y variable is emptied, the point labels are switched and the destination is changed,
        // so the checks after Cancel each have something to give back.
        Choose(window, 1273, 0);
        ClickIn(window, 1357);
        ClickIn(window, 1362);  // file
        ClickIn(window, kCancel);
    });
    EXPECT_FALSE(accepted);
    EXPECT_EQ(report.axes[1].variable->GetId(), kR);
    EXPECT_EQ(report.labelPoints, 0);
    EXPECT_EQ(report.destination.GetDestination(), 0);
}

// The sample button opens the file-list window on top of the chart editor. The window is closed
// once with its own accepting button 2124 and once with Cancel, and the chart is confirmed both
// times.
TEST_F(SPCReportEditorsTest, TheSampleButtonTakesTheChoiceAndAimsTheDestinationThere)
{
    for (const int close : {2124, kCancel}) {
        CSPCControl report(nullptr, ListOf({kC}));
        report.graphs[0].SetVariable(Var(kC));
        report.samples.GetFiles().Append(Spec("a.SMP"));
        const bool accepted = RunControl(report, [&](QWidget* window) {
            testgui::ModalSteps list([&](QWidget* selector) {
                ClickIn(selector, 1445);  // every file
                ClickIn(selector, close);
            });
            ClickIn(window, 1243);
            ClickIn(window, kOk);
        });
        EXPECT_TRUE(accepted);
        // Clicking 1445 counts only when the selector was accepted with 2124.
        EXPECT_EQ(report.samples.GetAllSamples(), close == 2124);
        // The single file stays in the list even when all samples are chosen, so that choice does
        // not throw the file list away.
        ASSERT_EQ(report.samples.GetFiles().GetCount(), 1);
        EXPECT_EQ(report.samples.GetFiles().GetAt(0).GetFullPath(), Spec("a.SMP").GetFullPath());
        // The destination lies in the folder of the listed sample under the name SPCReport, and
        // this holds whether the selector was accepted or cancelled.
        EXPECT_EQ(report.destination.GetFileSpec().GetLocation(), Spec("a.SMP").GetLocation());
        EXPECT_EQ(report.destination.GetFileSpec().GetName(), CStr(u"SPCReport"));
    }
}

TEST_F(SPCReportEditorsTest, OnlyTheSaveButtonWritesTheChartIntoTheStore)
{
    // The manager comes first because it makes the store that the report is then opened on. The
    // slash at the end makes the path a folder.
    CGasLibSPCManager manager(Manager(), CFileSpec(CStr::FromUtf8(program.Path().string() + "/")));
    CSPCControl report(&Manager(), manager.GetStoreSpec(), ListOf({kC}));
    ASSERT_TRUE(report.IsOpen());
    report.graphs[0].SetVariable(Var(kC));
    report.samples.SetAllSamples(true);
    EXPECT_TRUE(RunControl(report, [](QWidget* window) {
        // This choice sets the sort kind to 4, which the confirmed editor leaves in the report.
        // The later Cancel has to return to this value and not to the initial 0.
        ClickIn(window, 1336);
        ClickIn(window, kOk);
    }));
    EXPECT_TRUE(BlockBytes("SPC_DATA.dat", CSPCControl::kBlockId).empty()) << "OK writes nothing";

    EXPECT_FALSE(RunControl(report, [](QWidget* window) {
        // 1333 sets the sort kind to 1 and 1237 saves it at once. The Cancel that follows restores
        // the report in memory but leaves the saved block alone.
        ClickIn(window, 1333);
        ClickIn(window, 1237);
        ClickIn(window, kCancel);
    }));
    const std::string block = BlockBytes("SPC_DATA.dat", CSPCControl::kBlockId);
    // Version 1, the report part, the sort kind (file path order), then the first graph's
    // variable: id 119, first parameter 760, second 0.
    const std::size_t sortAt = report.CSPCReport::GetStoredSize();
    // The sort kind takes 2 bytes and a variable 18: 2 for the id and 8 for each of the two
    // parameters. Checking the length first keeps the cuts below inside the block.
    ASSERT_GE(block.size(), sortAt + 2 + 18);
    EXPECT_EQ(block[0], '\x01');
    // The sort kind 1 is stored with its low byte first. The length 2 is given because the text
    // would otherwise end at the zero byte.
    EXPECT_EQ(block.substr(sortAt, 2), std::string("\x01\x00", 2));
    const std::string variable = CBytes().U16(119).F64(760.0).F64(0.0).Str();
    EXPECT_EQ(block.substr(sortAt + 2, 18), variable);
    EXPECT_EQ(report.sortKind, 4) << "Cancel gives back the setting; the store keeps what was saved";
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
