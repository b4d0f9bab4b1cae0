// The BET options page on its real form (offscreen): each plot switch disables its option
// boxes, each automatic switch its range pair, the pairs and the line-fit range are tied
// (the field just edited warned while out of order), the fields keep their ranges, values
// are written into the report, and discarding the page puts the options back.
#include "reports/fits/gui/BETEditor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/units/BaseUnits.h"
#include "reports/fits/BETReportType.h"
#include "tests/core/quantities/ThreadLocale.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/reports/framework/gui/ReportEditorTesting.h"
#include "ui/frames/VXViewFrame.h"

namespace VESTRA_TEST_FILE {

using namespace report_editor_test;

namespace {

using R = CBETReportType;

// Drives a live BET options page through its control numbers and checks both the form's state and
// the report behind it. Open builds a fresh report, frame and editor, and the tests keep working
// through the `report` and `editor` members it fills. It must run before a test touches either,
// and the table-driven tests call it for each case so that no edit carries over. The frame has to
// go before the report, because the editor works on that report by reference.
class BETEditorTest : public ::testing::Test {
protected:
    BETEditorTest()
    {
        testgui::EnsureDialogFonts();
        GetBaseUnits().RestoreDefaults();
    }
    ~BETEditorTest() override
    {
        // Runs before the members are destroyed, so the window is gone while its report still
        // exists.
        delete frame;
        GetBaseUnits().RestoreDefaults();
    }

    // Both plots on with fixed ranges, the fit range 0.05 to 0.3.
    void Open()
    {
        // A repeated Open drops the old window before the next line replaces the report it refers
        // to; on the first call the pointer is null and delete does nothing.
        delete frame;
        report = std::make_unique<CBETReportType>(nullptr, 0);
        for (R::BaseReportEnum page : {R::Table, R::BETPlot, R::IsothermPlot})
            report->SetPageFlag(page, 1);
        // With automatic scaling off, the range fields start enabled, which the "on before" check
        // relies on.
        for (R::FlagEnum flag : {R::AutoX, R::AutoY, R::AutoX2, R::AutoY2})
            report->SetGraphFlag(flag, 0);
        report->SetScalePoint(R::Min, CVXPoint(0.05, 0.001));
        report->SetScalePoint(R::Max, CVXPoint(0.3, 0.05));
        report->SetScalePoint(R::Min2, CVXPoint(0.0, 0.0));
        report->SetScalePoint(R::Max2, CVXPoint(1.0, 500.0));
        report->SetFitBounds(0.05, 0.3);
        frame = new CVXViewFrame;
        frame->resize(760, 640);
        editor = new CBETEditor(*report, frame);
        editor->resize(740, 620);
        ASSERT_TRUE(testgui::ShowActive(frame));
        // Clears the mark so that a later IsModified can only come from the test's own edit.
        editor->SetModified(false);
    }

    std::unique_ptr<CBETReportType> report;  // outlives the window
    CVXViewFrame* frame = nullptr;
    // Made inside the frame and not deleted here; the pointer is good only until the next Open or
    // the teardown.
    CBETEditor* editor = nullptr;
};

TEST_F(BETEditorTest, SwitchesEnableTheirOptions)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    struct SCase {
        const char* name;
        int box;
        bool checked;
        std::vector<int> disabled;
        std::vector<int> enabled;
    };
    const SCase cases[] = {
        {"BET plot off", 11014, false, {11046, 11032, 11033}, {11015, 11047, 11040, 11041, 11678, 11679, 11017}},
        {"isotherm plot off", 11015, false, {11047, 11040, 11041}, {11014, 11046, 11032, 11033}},
        {"automatic x", 11032, true, {11034, 11035}, {11036, 11037, 11042, 11043}},
        {"automatic y", 11033, true, {11036, 11037}, {11034, 11035}},
        {"automatic x of the isotherm", 11040, true, {11042, 11043}, {11044, 11045}},
        {"automatic y of the isotherm", 11041, true, {11044, 11045}, {11042, 11043, 11034}},
    };
    for (const SCase& c : cases) {
        Open();
        // Checks the starting state first; otherwise a control that was disabled all along would
        // pass the check after the switch.
        EXPECT_EQ(EnabledOtherThan(*editor, c.disabled, true), std::vector<int>{}) << c.name << ": on before";
        SetCheck(*editor, c.box, c.checked);
        EXPECT_EQ(EnabledOtherThan(*editor, c.disabled, false), std::vector<int>{}) << c.name;
        EXPECT_EQ(EnabledOtherThan(*editor, c.enabled, true), std::vector<int>{}) << c.name;
    }
    // The stored switches follow the boxes.
    Open();
    SetCheck(*editor, 11014, false);
    SetCheck(*editor, 11040, true);
    EXPECT_EQ(report->GetPageFlag(R::BETPlot), 0);
    EXPECT_EQ(report->GetGraphFlag(R::AutoX2), 1);
}

TEST_F(BETEditorTest, TiedPairsWarnWhileOutOfOrder)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    struct SCase {
        int edited;
        const char* typed;
        int mended;
        const char* mending;
    };
    // Each edit crosses the partner's starting value and the mending moves the partner past it:
    // 0.01 typed as the maximum falls below the minimum 0.05, then a minimum of 0.005 restores the
    // order.
    const SCase cases[] = {
        {11035, "0.01", 11034, "0.005"}, {11036, "0.06", 11037, "0.07"},  {11043, "0", 11042, "0"},
        {11044, "600", 11045, "700"},    {11679, "0.04", 11678, "0.01"}, {11678, "0.35", 11679, "0.4"},
    };
    for (const SCase& c : cases) {
        Open();
        // This pair starts at 0 to 1, so a maximum of 0 would only equal the minimum. Raising the
        // minimum to 0.5 first puts the pair out of order; mending it to 0 shows that equal ends
        // are accepted.
        if (c.edited == 11043)
            Enter(*editor, 11042, "0.5", 11016);
        Enter(*editor, c.edited, c.typed, 11016);
        EXPECT_EQ(ErrorCode(*editor, c.edited), CVXField::kErrorWarning) << c.edited;
        Enter(*editor, c.mended, c.mending, 11016);
        EXPECT_EQ(ErrorCode(*editor, c.edited), 0) << c.edited << " mended";
        EXPECT_EQ(ErrorCode(*editor, c.mended), 0) << c.edited << " mended";
    }
    // The line-fit range is written as typed.
    Open();
    Enter(*editor, 11679, "0.25", 11016);
    EXPECT_EQ(report->GetFitUpper(), 0.25);
    EXPECT_TRUE(editor->IsModified());
}

TEST_F(BETEditorTest, FieldsKeepTheirRanges)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    struct SCase {
        int control;
        const char* typed;
        bool accepted;
    };
    const SCase cases[] = {
        {11034, "0", true},       {11035, "1.01", false},       {11036, "-99.999999", true},
        {11037, "100", false},    {11044, "-10000", true},      {11045, "10000.0001", false},
        {11678, "1", true},       {11679, "1.000001", false},
    };
    for (const SCase& c : cases) {
        Open();
        Type(*editor, c.control, c.typed);
        // Looks for the range error alone, since an accepted value may still be out of order with
        // its partner: 1 in 11678 lies above the upper bound 0.3.
        EXPECT_EQ(ErrorCode(*editor, c.control) != CVXField::kErrorRange, c.accepted) << c.control << " " << c.typed;
    }
}

TEST_F(BETEditorTest, DiscardingThePagePutsTheOptionsBack)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    Open();
    SetCheck(*editor, 11016, false);
    Enter(*editor, 11678, "0.1", 11016);
    // Proves the edit reached the report, so finding 0.05 after the revert means it was really put
    // back.
    ASSERT_EQ(report->GetFitLower(), 0.1);
    editor->RevertChanges();
    EXPECT_EQ(report->GetPageFlag(R::Table), 1);
    EXPECT_EQ(report->GetFitLower(), 0.05);
    EXPECT_TRUE(IsChecked(*editor, 11016));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
