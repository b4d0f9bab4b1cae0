// The report pressure-range dialogs on real widgets: which controls are enabled, the
// include and exclude buttons, the BET form's switch, preset button and focus.
#include "reports/framework/gui/ReportPressuresDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <vector>

#include "conditions/tables/PressureTable.h"
#include "isotherm/range/PressureRange.h"
#include "reports/framework/gui/ReportInterpTableSubEditor.h"
#include "reports/framework/gui/ReportPressuresSubEdit.h"
#include "reports/framework/gui/SurfaceAreaPresetDialog.h"
#include "reports/framework/isodata/GAD.h"
#include "platform/gui/ControlInfo.h"
#include "platform/gui/grid/GridControlClass.h"
#include "tests/conditions/tables/TableFixtures.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/support/ModalSteps.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/grid/VXGridField.h"

namespace VESTRA_TEST_FILE {

namespace {

// An isotherm without a sample, holding three points at relative pressures 0.1, 0.2 and 0.3. The
// members are initialized in the order they are declared, and each is built from the one before
// it, so they must not be rearranged.
struct SPoints {
    SSampleReports reports;
    CTableReportList list = reports.List();
    GAD isotherm{nullptr, list};
    SPoints()
    {
        // Inserting at the current count appends, so rows 0, 1 and 2 follow the order of the list.
        for (const double p : {0.1, 0.2, 0.3})
            isotherm.Points.InsertRow(CPressureData(76.0 * p, p, 5.0), isotherm.Points.GetCount());
        // The first argument selects the report: 1 is the t-plot, while the BET dialog's buttons
        // are checked through 0. This single mark is what reveals a button that reaches into
        // another report.
        isotherm.Points.GetRow(1).SetExcluded(1, true);  // t-plot leaves out the second point
    }
};

// A control that is not on the form counts as disabled.
bool Enabled(const CVXFormDialog& dialog, int id)
{
    const QWidget* control = dialog.GetDlgItem(id);
    return control != nullptr && control->isEnabled();
}

// Clicks the middle of the control. The id must exist on the form, as the widget is used without a
// check.
void Click(const CVXFormDialog& dialog, int id)
{
    QTest::mouseClick(dialog.GetDlgItem(id), Qt::LeftButton);
}

}  // namespace

class ReportPressuresDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testgui::EnsureDialogFonts();
        // The BET form holds a grid, so the grid's control class is registered before a test
        // builds its dialog.
        platform::RegisterGridControlClass();
    }
};

TEST_F(ReportPressuresDialogTest, WithoutASampleOnlyTheRangeIsEnabled)
{
    CPressureRange range(0.05, 0.3, 1);
    // The null third argument stands where the other tests pass an isotherm. With no points to
    // mark, the include and exclude buttons (11432 and 11433) have to be off, while the range can
    // still be edited.
    CReportPressuresDialog dialog(nullptr, CReportPressuresDialog::kTemplate, nullptr, 103, CStr(u"BET"), range);
    testgui::RunWhileModal([&] { return dialog.RunModal(); }, [&](QWidget*) {
        EXPECT_TRUE(Enabled(dialog, 12921));
        EXPECT_TRUE(Enabled(dialog, 12923));
        EXPECT_FALSE(Enabled(dialog, 12920));
        EXPECT_FALSE(Enabled(dialog, 11432));
        EXPECT_FALSE(Enabled(dialog, 11433));
        // The step must close the window itself: RunModal does not return while the dialog is
        // open.
        dialog.GetWnd()->close();
    });
}

TEST_F(ReportPressuresDialogTest, ExcludeThenIncludeAllTouchesOnlyThisReport)
{
    SPoints points;
    CPressureRange range(0.05, 0.3, 1);
    CReportPressuresDialog dialog(nullptr, CReportPressuresDialog::kTemplate, &points.isotherm, 103, CStr(u"BET"),
                                  range);
    testgui::RunWhileModal([&] { return dialog.RunModal(); }, [&](QWidget*) {
        Click(dialog, 11433);
        // Checked while the dialog is still open: the button writes its marks straight into the
        // isotherm and does not wait for the dialog to close. All three points lie within 0.05 to
        // 0.3, the last one on the upper limit.
        for (std::uint16_t row = 0; row < 3; ++row)
            EXPECT_TRUE(points.isotherm.Points.GetRow(row).IsExcluded(0));
        Click(dialog, 11432);
        dialog.GetWnd()->close();
    });
    for (std::uint16_t row = 0; row < 3; ++row) {
        EXPECT_FALSE(points.isotherm.Points.GetRow(row).IsExcluded(0)) << row;
        // Only row 1 may carry the t-plot mark. An extra mark on row 0 or 2 would mean that
        // excluding spilled over, a missing one on row 1 that including did.
        EXPECT_EQ(points.isotherm.Points.GetRow(row).IsExcluded(1), row == 1) << row;
    }
    EXPECT_FALSE(dialog.IsHighPressure());  // no sample: the ordinary absolute format
}

TEST_F(ReportPressuresDialogTest, BetFormSwitchPresetButtonAndFocus)
{
    struct SCase {
        bool relative;
        std::uint16_t tableSwitch;
        bool presetShown;
        bool tableEditable;
    };
    // The preset button is shown for relative pressures only, and the table can be edited only
    // while its switch is 1. The second case therefore has an editable table without the button,
    // the third a visible button that is disabled.
    const SCase cases[] = {{true, 1, true, true}, {false, 1, false, true}, {true, 0, true, false}};
    for (const SCase& c : cases) {
        SPoints points;
        CPressureRange range(0.05, c.relative ? 0.3 : 300.0, c.relative ? 1 : 0);
        CPressureTable table{CTableReportList()};
        table.InsertRow(CPressureData(0.0, 0.1, 0.0), 0);
        // A copy, because the case is const and the dialog changes the variable it is given.
        std::uint16_t tableSwitch = c.tableSwitch;
        CReportPressuresDialogBET dialog(nullptr, CReportPressuresDialogBET::kTemplate, &points.isotherm, 103,
                                         CStr(u"BET"), range, table, tableSwitch);
        testgui::RunWhileModal([&] { return dialog.RunModal(); }, [&](QWidget*) {
            if (c.tableEditable) {  // a switched-off table is disabled and takes no focus
                EXPECT_EQ(dialog.GetCurrentField(), dialog.GetTableEditor()->GetGridField());
                EXPECT_EQ(QApplication::focusWidget(), dialog.GetDlgItem(1479));
            }
            EXPECT_EQ(dialog.GetDlgItem(11553)->isVisible(), c.presetShown);
            EXPECT_EQ(Enabled(dialog, 11553), c.presetShown && c.tableEditable);
            EXPECT_EQ(dialog.GetTableEditor()->IsReadOnly(), !c.tableEditable);
            for (const int id : {2162, 2164, 2163, 2160})
                EXPECT_EQ(Enabled(dialog, id), c.tableEditable) << id;
            // Unchecking needs a switch that is on, and the last check below needs a form that
            // shows the preset button, so only the first case goes through here.
            if (c.tableEditable && c.relative) {
                Click(dialog, 11434);  // unchecking: read-only, every button off
                // The caller's variable changes at the click, before the dialog is closed.
                EXPECT_EQ(tableSwitch, 0);
                EXPECT_TRUE(dialog.GetTableEditor()->IsReadOnly());
                for (const int id : {2162, 2164, 2163, 2160, 11553})
                    EXPECT_FALSE(Enabled(dialog, id)) << id;
                // Switching the table off disables the preset button but must not hide it; its
                // visibility depends on the pressure mode alone.
                EXPECT_TRUE(dialog.GetDlgItem(11553)->isVisible());
            }
            dialog.GetWnd()->close();
        });
    }
}

// The preset button asks for a set in its own dialog: the chosen set goes into the table;
// the "none" button or Cancel leave it as it was.
TEST_F(ReportPressuresDialogTest, ThePresetDialogInsertsTheChosenSetOnly)
{
    struct SCase {
        int button;  // 0: cancelled
        std::vector<double> after;
    };
    // The chosen set goes in front of the rows already there, and nothing is sorted or replaced:
    // 0.5, 0.3 becomes 0.08, 0.14, 0.2, 0.5, 0.3. The first button is the "none" choice.
    const SCase cases[] = {
        {CSurfaceAreaPresetDialog::kFirstButton + 2, {0.08, 0.14, 0.2, 0.5, 0.3}},
        {CSurfaceAreaPresetDialog::kFirstButton, {0.5, 0.3}},
        {0, {0.5, 0.3}},
    };
    for (const SCase& c : cases) {
        SPoints points;
        CPressureRange range(0.05, 0.3, 1);
        CPressureTable table{CTableReportList()};
        // The starting rows run downwards, so a table that got sorted along the way would show up
        // in the comparison.
        table.InsertRow(CPressureData(0.0, 0.5, 0.0), 0);
        table.InsertRow(CPressureData(0.0, 0.3, 0.0), 1);
        std::uint16_t tableSwitch = 1;
        CReportPressuresDialogBET dialog(nullptr, CReportPressuresDialogBET::kTemplate, &points.isotherm, 103,
                                         CStr(u"BET"), range, table, tableSwitch);
        testgui::RunWhileModal([&] { return dialog.RunModal(); }, [&](QWidget*) {
            // Has to be in place before the preset button is clicked, because that click does not
            // return until the preset dialog has been answered.
            testgui::ModalSteps presets([&](QWidget* window) {
                // The step receives a bare window and not the dialog object, so controls are
                // looked up by id among its children.
                const auto control = [window](int id) -> QWidget* {
                    for (QWidget* child : window->findChildren<QWidget*>())
                        if (platform::ControlIdOf(child) == id)
                            return child;
                    return nullptr;
                };
                if (c.button != 0) {
                    ASSERT_NE(control(c.button), nullptr);
                    // On the button's mark: a radio button takes clicks on its mark and text only.
                    QWidget* button = control(c.button);
                    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
                }
                // The "none" choice is still confirmed with OK, which keeps it a separate case
                // from Cancel: both leave the table alone, but by different routes.
                QWidget* answer = control(c.button != 0 ? 1 : 2);  // OK or Cancel
                ASSERT_NE(answer, nullptr);
                QTest::mouseClick(answer, Qt::LeftButton);
            });
            Click(dialog, 11553);
            dialog.GetWnd()->close();
        });
        // Collected after the dialog has closed, in row order, so the comparison covers the
        // position of the inserted rows as well as their values.
        std::vector<double> rows;
        for (std::size_t i = 0; i < table.GetCount(); ++i)
            rows.push_back(*table.GetRow(i).GetColumn(NPressureData::relativePressure));
        EXPECT_EQ(rows, c.after) << "button " << c.button;
    }
}

}  // namespace VESTRA_TEST_FILE
