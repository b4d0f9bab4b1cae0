// The options pages of the Langmuir, t-plot, Freundlich, F-plot, Temkin and summary
// reports on their real forms (offscreen), as one table of cases per rule: which switch
// disables what, which pairs are tied (the field just edited warned while out of order)
// and which are not, the fields' ranges, the controls a template lacks, and that
// discarding a page puts the report's options back. Then each page's own behaviour: the
// summary's select all and clear all, its option flags and a cancelled pass/fail edit,
// and Temkin's stored heat of adsorption of 0 shown as the lowest value it takes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/options/OptionFlags.h"
#include "core/units/BaseUnits.h"
#include "reports/fits/FPlotReportType.h"
#include "reports/fits/FreundlichReportType.h"
#include "reports/fits/LangmuirReportType.h"
#include "reports/fits/SummaryReportType.h"
#include "reports/fits/TPlotReportType.h"
#include "reports/fits/TemkinReportType.h"
#include "reports/fits/gui/FPlotEditor.h"
#include "reports/fits/gui/FreundlichEditor.h"
#include "reports/fits/gui/LangmuirEditor.h"
#include "reports/fits/gui/SummaryEditor.h"
#include "reports/fits/gui/TPlotEditor.h"
#include "reports/fits/gui/TemkinEditor.h"
#include "tests/core/quantities/ThreadLocale.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/reports/framework/gui/ReportEditorTesting.h"
#include "ui/frames/VXViewFrame.h"

namespace VESTRA_TEST_FILE {

using namespace report_editor_test;

namespace {

// Drives the options pages through their control numbers and checks the outcome on both the form
// and the report behind it. A test calls Open for a page, which throws away the previous window
// and builds a new report, frame and editor, so no table row inherits what the row before it did.
// The ReportEditorTesting helpers then tick, type or click, and the checks read field errors,
// enabled states or the report's own members. Base units and option flags are program-wide state,
// so the fixture sets them before each test and puts them back afterwards. An option that shapes a
// page has to be set before Open.
enum EPage { Langmuir, TPlot, Freundlich, FPlot, Temkin, Summary, PageCount };
// Indexed by EPage for the failure messages, so the order here has to follow the enumerators;
// PageCount has no name.
const char* const kNames[] = {"Langmuir", "t-plot", "Freundlich", "F-plot", "Temkin", "summary"};

// Takes the limits axis by axis and stores them as two corners. FixPlot(plot, 3, 10, 0, 500) gives
// the minimum (3, 0) and the maximum (10, 500).
void FixPlot(CPlotData& plot, double x0, double x1, double y0, double y1)
{
    // The automatic boxes govern the range fields, so both flags go off first; otherwise the
    // fields a test wants to type into would start disabled.
    plot.SetFlag(kPlotXAutomatic, false);
    plot.SetFlag(kPlotYAutomatic, false);
    plot.SetMinimum(CVXPoint(x0, y0));
    plot.SetMaximum(CVXPoint(x1, y1));
}

// The summary page whose pass/fail dialog the test answers: it changes the test as a
// user would, then leaves with OK or Cancel.
class CAnsweredSummaryEditor : public CSummaryEditor {
public:
    using CSummaryEditor::CSummaryEditor;
    // What the dialog reports back: true for OK, false for Cancel. It starts as Cancel, so a test
    // has to ask for an accepted edit.
    bool answer = false;

protected:
    // Replaces the modal dialog, which would wait for a user. It changes the entry whatever the
    // answer is, so that after a Cancel the caller really has something to undo.
    bool RunTestDialog(int test) override
    {
        // A reference into the report and not a copy: the changes below reach the live entry
        // before the answer is known.
        CSummaryPassFail& entry = GetReport().passFail[test];
        entry.item = CSummaryPassFail::BETSurfaceArea;
        entry.lowerOn = 1;
        entry.lowerMessage = CStr(u"too small");
        return answer;
    }
};

// Owns one report and one window at a time. GoogleTest builds a new fixture for each test, so the
// constructor and destructor run around every single one.
class FitOptionsEditorsTest : public ::testing::Test {
protected:
    // The limits and typed values in the tables are in default units, so the units are reset
    // first. The micropore option is switched on because the summary's micropore items are
    // disabled without it, and the select all test expects some of them ticked.
    FitOptionsEditorsTest()
    {
        testgui::EnsureDialogFonts();
        GetBaseUnits().RestoreDefaults();
        SetOption(CSummaryEditor::kMicroporeOption);
    }
    // The frame is deleted in the body, before the members go, so the page is gone by the time the
    // report it refers to is destroyed. The no-dual-model option has to be cleared here because
    // the constructor does not touch it, while it sets the micropore option again each time.
    ~FitOptionsEditorsTest() override
    {
        delete frame;
        GetBaseUnits().RestoreDefaults();
        ClearOption(CSummaryEditor::kNoDualModelOption);
    }

    // The page over its report, every plot on with fixed ranges.
    CVXIEditor* Open(EPage page)
    {
        // The old window goes before report.reset below frees the report its page refers to. On
        // the first call the pointer is null and the delete does nothing.
        delete frame;
        frame = new CVXViewFrame;
        frame->resize(900, 760);
        switch (page) {
        // Langmuir keeps its plot options in a structure of its own, so FixPlot does not fit; the
        // loop sets the same things by hand, 0 to 760 by 0 to 500 for both plots.
        case Langmuir: {
            auto* r = new CLangmuirReportType(nullptr, 0);
            r->SetShowIsothermPlot(1);
            for (auto which : {CLangmuirReportType::LangmuirPlot, CLangmuirReportType::IsothermPlot}) {
                SLangmuirPlotOptions& plot = r->GetPlot(which);
                plot.xAutomatic = plot.yAutomatic = 0;
                plot.minimum = CVXPoint(0.0, 0.0);
                plot.maximum = CVXPoint(760.0, 500.0);
            }
            // The typed 400 in the warning test is out of order because it lies above this upper
            // limit of 380.
            r->SetFitRange(76.0, 380.0);
            report.reset(r);
            editor = new CLangmuirEditor(*r, frame);
            break;
        }
        // The thickness limits are stored in Angstrom while the page shows nm, so 3 to 10 here
        // reads as 0.3 to 1 on the form.
        case TPlot: {
            auto* r = new CTPlotReportType(nullptr, 0);
            FixPlot(r->GetPlotData(), 3.0, 10.0, 0.0, 500.0);
            report.reset(r);
            editor = new TPlotEditor(CTPlotReportType::kEditorTemplate, *r, frame);
            break;
        }
        // The first plot runs from -1 to 2 on both axes, inside the narrow limits of -5 and 4 that
        // the range test probes; the isotherm plot has the usual 760 by 500.
        case Freundlich: {
            auto* r = new CFreundlichReportType(nullptr, 0);
            r->showIsothermPlot = 1;
            FixPlot(r->freundlichPlot, -1.0, 2.0, -1.0, 2.0);
            FixPlot(r->isothermPlot, 0.0, 760.0, 0.0, 500.0);
            report.reset(r);
            editor = new CFreundlichEditor(*r, frame);
            break;
        }
        case FPlot: {
            auto* r = new CFPlotReportType(nullptr, 0);
            FixPlot(r->GetPlot(), 0.0, 1.0, -10.0, 10.0);
            report.reset(r);
            editor = new CFPlotEditor(*r, frame);
            break;
        }
        // The first plot's horizontal axis spans -5 to 5, so the 6 typed in the warning test
        // passes its maximum, and the vertical 0 to 500 is passed by 600.
        case Temkin: {
            auto* r = new CTemkinReportType(nullptr, 0);
            r->showIsothermPlot = 1;
            FixPlot(r->temkinPlot, -5.0, 5.0, 0.0, 500.0);
            FixPlot(r->isothermPlot, 0.0, 760.0, 0.0, 500.0);
            report.reset(r);
            editor = new CTemkinEditor(*r, frame);
            break;
        }
        // The summary has no plot to fix. Its editor is the answered one, so a test may cast the
        // page to CAnsweredSummaryEditor and choose how the pass/fail dialog ends.
        default: {
            auto* r = new CSummaryReportType(nullptr, 0);
            report.reset(r);
            editor = new CAnsweredSummaryEditor(*r, frame);
            break;
        }
        }
        editor->resize(880, 740);
        // A non-fatal check, since the fatal ASSERT macros can be used only in functions returning
        // void and this one returns the editor.
        EXPECT_TRUE(testgui::ShowActive(frame));
        // Building and showing the page must not count as a change: a later IsModified then speaks
        // only of what the test did.
        editor->SetModified(false);
        return editor;
    }

    std::unique_ptr<CReportType> report;  // outlives the window
    // Owned by the fixture through a plain pointer, deleted by Open and by the destructor.
    CVXViewFrame* frame = nullptr;
    // Lives in the frame and is never deleted separately; a pointer kept from before another Open
    // is no longer valid.
    CVXIEditor* editor = nullptr;
};

TEST_F(FitOptionsEditorsTest, SwitchesEnableWhatTheyGovern)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    // One box set to one state, with the controls that must then be disabled and those that must
    // stay or become enabled. An empty list leaves that side unchecked.
    struct SCase {
        EPage page;
        int box;
        bool checked;
        std::vector<int> disabled;
        std::vector<int> enabled;
    };
    // Rows for the same box number differ between pages on purpose. Switching 11014 off leaves
    // 11034 to 11037 enabled on the Langmuir page but disables them on the Freundlich page.
    const SCase cases[] = {
        // Langmuir: a plot switch governs its boxes; the ranges follow their automatic boxes only.
        {Langmuir, 11014, false, {11046, 11032, 11033}, {11034, 11035, 11036, 11037, 11015, 11678}},
        {Langmuir, 11015, false, {11047, 11040, 11041}, {11042, 11043, 11044, 11045}},
        {Langmuir, 11032, true, {11034, 11035}, {11036, 11037}},
        {Langmuir, 11041, true, {11044, 11045}, {11042, 11043}},
        // t-plot: the entered area with the third source only.
        {TPlot, 11014, false, {11046, 11032, 11033}, {11034, 11036, 11016, 11242}},
        {TPlot, 11032, true, {11034, 11035}, {11036, 11037}},
        {TPlot, 11033, true, {11036, 11037}, {11034, 11035}},
        {TPlot, 11259, true, {}, {11250}},
        {TPlot, 11258, true, {11250}, {11257}},
        // Freundlich: plot 1's ranges go off with its switch, plot 2's follow only their boxes.
        {Freundlich, 11014, false, {11046, 11032, 11033, 11034, 11035, 11036, 11037}, {11015, 11042}},
        {Freundlich, 11032, true, {11034, 11035, 11051}, {11036, 11037}},
        {Freundlich, 11015, false, {11047, 11040, 11041}, {11042, 11043, 11044, 11045}},
        {Freundlich, 11041, true, {11044, 11045}, {11042, 11043}},
        {Freundlich, 100, false, {101}, {11016}},
        // F-plot: every plot field goes off with the plot.
        {FPlot, 11014, false, {11046, 11032, 11033, 11034, 11035, 11036, 11037}, {11016, 101, 11020}},
        {FPlot, 11032, true, {11034, 11035}, {11036, 11037}},
        // Temkin.
        {Temkin, 11014, false, {11046, 11032, 11033, 11034, 11035, 11036, 11037}, {11015, 11042, 11044}},
        {Temkin, 11032, true, {11034, 11035, 11051}, {11036, 11037}},
        {Temkin, 11015, false, {11047, 11040, 11041}, {11042, 11043, 11044, 11045}},
        {Temkin, 100, true, {}, {101}},
        {Temkin, 103, false, {104}, {100}},
        // Summary: the volumes' pressures with their boxes, the tests' buttons with theirs.
        {Summary, 11508, false, {11570}, {11572}},
        {Summary, 11509, true, {}, {11572}},
        {Summary, 11566, false, {11552}, {11547, 11566}},
    };
    for (const SCase& c : cases) {
        Open(c.page);
        // Ticks box 103 first, so that clearing it is a real change whatever state a new Temkin
        // report gives it.
        if (c.page == Temkin && c.box == 103)
            SetCheck(*editor, 103, true);
        SetCheck(*editor, c.box, c.checked);
        // The helper returns the controls whose state is not the one asked for, so an empty vector
        // means that the whole list agrees.
        EXPECT_EQ(EnabledOtherThan(*editor, c.disabled, false), std::vector<int>{}) << kNames[c.page] << " " << c.box;
        EXPECT_EQ(EnabledOtherThan(*editor, c.enabled, true), std::vector<int>{}) << kNames[c.page] << " " << c.box;
    }
}

// Each row types a value that passes the opposite limit Open has set, then checks the field just
// edited. The untied rows do the same, which shows that the missing warning is not due to a
// harmless value.
TEST_F(FitOptionsEditorsTest, OnlyTiedPairsWarnWhileOutOfOrder)
{
    // The typed values contain decimal points, so the test fixes the locale and does not depend on
    // the machine's own.
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    struct SCase {
        EPage page;
        int edited;
        const char* typed;
        int leaveTo;
        int code;
    };
    // Worked rows: Langmuir 11034 gets 800 against a maximum of 760, and t-plot 11035 gets 0.2 nm,
    // which is 2 Angstrom against a minimum of 3. Freundlich 11034 gets 2.5 against 2, also out of
    // order, but that pair is not tied.
    const SCase cases[] = {
        {Langmuir, 11034, "800", 11016, CVXField::kErrorWarning},
        {Langmuir, 11037, "-1", 11016, CVXField::kErrorWarning},
        {Langmuir, 11045, "-1", 11016, CVXField::kErrorWarning},
        {Langmuir, 11678, "400", 11016, CVXField::kErrorWarning},
        {TPlot, 11244, "6", 11016, CVXField::kErrorWarning},
        {TPlot, 11035, "0.2", 11016, CVXField::kErrorWarning},  // nm
        {TPlot, 11036, "600", 11016, CVXField::kErrorWarning},
        {Freundlich, 11034, "2.5", 11016, 0},
        {Freundlich, 11037, "-2", 11016, CVXField::kErrorWarning},
        {Freundlich, 11042, "800", 11016, CVXField::kErrorWarning},
        {Freundlich, 11044, "600", 11016, CVXField::kErrorWarning},
        {FPlot, 11036, "20", 11016, CVXField::kErrorWarning},
        {Temkin, 11034, "6", 11016, 0},
        {Temkin, 11036, "600", 11016, CVXField::kErrorWarning},
        {Temkin, 11042, "800", 11016, 0},
        {Temkin, 11045, "-1", 11016, CVXField::kErrorWarning},
    };
    for (const SCase& c : cases) {
        Open(c.page);
        Enter(*editor, c.edited, c.typed, c.leaveTo);
        const int code = ErrorCode(*editor, c.edited);
        // A code of 0 in the table means no order warning, not no error at all, so this branch
        // rules out just the one code.
        if (c.code == 0)
            EXPECT_NE(code, CVXField::kErrorWarning) << kNames[c.page] << " " << c.edited << " " << c.typed;
        else
            EXPECT_EQ(code, c.code) << kNames[c.page] << " " << c.edited << " " << c.typed;
    }
}

TEST_F(FitOptionsEditorsTest, FieldsRefuseValuesOutsideTheirRanges)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    struct SCase {
        EPage page;
        int control;
        const char* typed;
        bool accepted;
    };
    // Most limits are probed by a value at the edge that is taken and one just past it that is
    // refused. For summary 11572 the limit lies above zero: 0.000000001 is taken and 0 is not.
    const SCase cases[] = {
        {Langmuir, 11036, "-99999.999", true}, {Langmuir, 11036, "-100000", false},
        {Langmuir, 11679, "1000", true},       {Langmuir, 11679, "1000.1", false},
        {TPlot, 11242, "0.1", true},           {TPlot, 11242, "0.09", false},
        {TPlot, 11242, "1", true},             {TPlot, 11242, "1.001", false},
        {TPlot, 11243, "99.9", true},          {TPlot, 11243, "100", false},  // shown in nm: 0 .. 99.9
        {Freundlich, 11034, "-5", true},       {Freundlich, 11034, "-5.1", false},
        {Freundlich, 11036, "4", true},        {Freundlich, 11036, "4.1", false},
        {Freundlich, 11044, "-10000", true},   {Freundlich, 11045, "10000", true},
        {Freundlich, 11045, "10000.0001", false},
        {FPlot, 11036, "-1000", true},         {FPlot, 11037, "1000.1", false},
        {Temkin, 11034, "-12", true},          {Temkin, 11034, "-12.5", false},
        {Temkin, 11035, "7", true},            {Temkin, 11035, "7.1", false},
        {Summary, 11570, "0.9998", true},      {Summary, 11570, "0.9999", false},
        {Summary, 11572, "0.000000001", true}, {Summary, 11572, "0", false},
    };
    for (const SCase& c : cases) {
        Open(c.page);
        Type(*editor, c.control, c.typed);
        // Only the range error counts as a refusal. Freundlich 11036 accepts 4 although the plot's
        // maximum is 2, because being out of order is a different error.
        EXPECT_EQ(ErrorCode(*editor, c.control) != CVXField::kErrorRange, c.accepted)
            << kNames[c.page] << " " << c.control << " " << c.typed;
    }
}

TEST_F(FitOptionsEditorsTest, ControlsATemplateLacksGetNoField)
{
    struct SCase {
        EPage page;
        std::vector<int> present;
        std::vector<int> absent;
    };
    // The Freundlich and Temkin pages must have no field for 11930 to 11932. Where the absent list
    // is empty, only the present fields are checked.
    const SCase cases[] = {
        {Langmuir, {11017, 11678, 11679}, {11020}},
        {TPlot, {11020, 11244, 11243, 11016, 11014}, {}},
        {Freundlich, {11020, 101}, {11930, 11931, 11932}},
        {FPlot, {100, 101, 11020}, {}},
        {Temkin, {11020, 104}, {11930, 11931, 11932}},
        {Summary, {11547, 11548, 11566, 11552, 11556}, {}},
    };
    for (const SCase& c : cases) {
        Open(c.page);
        for (int id : c.present)
            EXPECT_NE(editor->FindField(id), nullptr) << kNames[c.page] << " " << id;
        for (int id : c.absent)
            EXPECT_EQ(editor->FindField(id), nullptr) << kNames[c.page] << " " << id;
    }
}

TEST_F(FitOptionsEditorsTest, DiscardingAPagePutsTheOptionsBack)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    // The flag is read from the report and not from the form. Each reader casts to the report type
    // that Open makes for the row's page, so the two have to be changed together.
    struct SCase {
        EPage page;
        int box;
        std::function<std::uint16_t(CReportType&)> flag;
    };
    const SCase cases[] = {
        {Langmuir, 11016, [](CReportType& r) { return static_cast<CLangmuirReportType&>(r).GetShowResultsPage(); }},
        {TPlot, 11016, [](CReportType& r) { return static_cast<CTPlotReportType&>(r).GetShowTable(); }},
        {Freundlich, 11016, [](CReportType& r) { return static_cast<CFreundlichReportType&>(r).showResults; }},
        {FPlot, 11016, [](CReportType& r) { return static_cast<CFPlotReportType&>(r).GetShowTablePage(); }},
        {Temkin, 11016, [](CReportType& r) { return static_cast<CTemkinReportType&>(r).showResults; }},
        {Summary, 11502, [](CReportType& r) { return static_cast<CSummaryReportType&>(r).showBETArea; }},
    };
    for (const SCase& c : cases) {
        Open(c.page);
        const std::uint16_t before = c.flag(*report);
        // Sets the box to the opposite of the stored flag, so the row works whichever default the
        // report starts with.
        SetCheck(*editor, c.box, before == 0);
        // Proves that the tick reached the report at once. Without a change there, the checks
        // after the revert would pass with nothing to undo.
        ASSERT_NE(c.flag(*report), before) << kNames[c.page];
        editor->RevertChanges();
        EXPECT_EQ(c.flag(*report), before) << kNames[c.page];
        EXPECT_EQ(IsChecked(*editor, c.box), before != 0) << kNames[c.page];
    }
}

TEST_F(FitOptionsEditorsTest, SummaryClearAllAndSelectAllShowAtOnce)
{
    // A selection from the page, micropore items such as 11517 and 11525 included; they can be
    // ticked because the fixture has the micropore option on.
    const std::vector<int> boxes{11501, 11502, 11508, 11509, 11515, 11531, 11538, 11649, 11516, 11556, 11517, 11525};
    Open(Summary);
    auto& summary = static_cast<CSummaryReportType&>(*report);
    Click(*editor, CSummaryEditor::kClearAll);
    for (int id : boxes)
        EXPECT_FALSE(IsChecked(*editor, id)) << id;
    EXPECT_EQ(summary.showBETArea, 0);
    EXPECT_EQ(summary.showMPLength, 0);
    // Open left the page unmodified, so this can come only from the button.
    EXPECT_TRUE(editor->IsModified());
    Click(*editor, CSummaryEditor::kSelectAll);
    for (int id : boxes)
        EXPECT_TRUE(IsChecked(*editor, id)) << id;
    EXPECT_EQ(summary.showDFTDualModel, 1);
}

TEST_F(FitOptionsEditorsTest, SummaryOptionFlagsHideAndDisableTheirItems)
{
    // The items that follow the micropore option: enabled when it is set, disabled when it is not.
    const std::vector<int> micropore{11524, 11525, 11542, 11519, 11520, 11517, 11518, 11521, 11522, 11523};
    struct SCase {
        bool micropore;
        bool noDualModel;
    };
    // The two runs reverse both options at once, so each option is seen set and cleared. Both are
    // set before Open, so that the page is built under them.
    for (const SCase c : {SCase{true, false}, SCase{false, true}}) {
        c.micropore ? SetOption(CSummaryEditor::kMicroporeOption) : ClearOption(CSummaryEditor::kMicroporeOption);
        c.noDualModel ? SetOption(CSummaryEditor::kNoDualModelOption)
                      : ClearOption(CSummaryEditor::kNoDualModelOption);
        Open(Summary);
        auto& summary = static_cast<CSummaryReportType&>(*report);
        // Written straight into the report, since without the dual model there is no field to set
        // it through. Clear all then has a set flag to clear in both runs.
        summary.showDFTDualModel = 1;
        EXPECT_EQ(EnabledOtherThan(*editor, micropore, c.micropore), std::vector<int>{}) << c.micropore;
        QWidget* dual = Control(*editor, CSummaryEditor::kDualModelItem);
        ASSERT_NE(dual, nullptr);
        // Tests isHidden and not visibility, as a widget can also be invisible merely because a
        // parent is. The control itself stays on the form; it is hidden and has no field.
        EXPECT_EQ(dual->isHidden(), c.noDualModel);
        EXPECT_EQ(editor->FindField(CSummaryEditor::kDualModelItem) == nullptr, c.noDualModel);
        Click(*editor, CSummaryEditor::kClearAll);
        if (c.noDualModel) {
            EXPECT_EQ(summary.showDFTDualModel, 0) << "clear all clears every flag";
        }
    }
}

TEST_F(FitOptionsEditorsTest, ACancelledPassFailEditLeavesTheEntryAsItWas)
{
    Open(Summary);
    auto& summary = static_cast<CSummaryReportType&>(*report);
    auto* page = static_cast<CAnsweredSummaryEditor*>(editor);
    // Has to be a copy: the answered dialog writes into the entry itself, and a reference would
    // change along with it.
    const CSummaryPassFail before = summary.passFail[1];
    page->answer = false;
    EXPECT_FALSE(page->EditTest(1));
    EXPECT_EQ(summary.passFail[1].item, before.item);
    EXPECT_EQ(summary.passFail[1].lowerOn, before.lowerOn);
    EXPECT_EQ(summary.passFail[1].lowerMessage, before.lowerMessage);
    // The same edit with OK must stay, which shows that the Cancel above had undone something and
    // that the dialog was really run.
    page->answer = true;
    EXPECT_TRUE(page->EditTest(1));
    EXPECT_EQ(summary.passFail[1].item, CSummaryPassFail::BETSurfaceArea);
    EXPECT_EQ(summary.passFail[1].lowerMessage, CStr(u"too small"));
    // The entry's box shows the item tested.
    auto* box = qobject_cast<QAbstractButton*>(Control(*editor, CSummaryEditor::kFirstTestSwitch + 1));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text().toStdString(), summary.passFail[1].GetItemLabel().ToUtf8());
}

// Builds the page by hand because Open offers no point at which to change the report before its
// editor is made, and the zero has to be stored by then.
TEST_F(FitOptionsEditorsTest, TemkinShowsAStoredHeatOfZeroAsTheLowestItTakes)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    // Same order as in Open: the window goes first, then the report is replaced.
    delete frame;
    frame = new CVXViewFrame;
    auto* temkin = new CTemkinReportType(nullptr, 0);
    temkin->referenceHeat.SetRawValue(0.0);
    temkin->useReferenceHeat = 1;
    report.reset(temkin);
    editor = new CTemkinEditor(*temkin, frame);
    ASSERT_TRUE(testgui::ShowActive(frame));
    EXPECT_EQ(Text(*editor, 104), "0.001");
    // Not only the text is raised: opening the page has also changed the stored value from 0 to
    // 0.001.
    EXPECT_EQ(temkin->referenceHeat.GetValue(), 0.001);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
