// The statistics items' editors and their limits dialog on the real dialogs: the rows each
// statistic has, the limits dialog keeping flags and limits but dropping its messages on
// Cancel, decimals trimmed on OK, and Cancel restoring the whole item.
#include "service/gui/ScrStatEditors.h"

#include "service/gui/NoviceRpt1DStatSubEditor.h"
#include "service/gui/NoviceRpt2DStatSubEditor.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>
#include <QtTest/QTest>

#include "platform/gui/ControlInfo.h"
#include "service/stats/ScrRpt1DStat.h"
#include "service/stats/ScrRpt2DStat.h"
#include "tests/service/summary/ScrSummaryFixture.h"
#include "tests/support/ModalSteps.h"

namespace VESTRA_TEST_FILE {

using namespace scr_summary;

namespace {

// Searches all descendants, not just direct children, and returns the first with this control id
// or null. A caller that uses the result unchecked relies on the control being in the dialog.
QWidget* Control(QWidget* window, int id)
{
    for (QWidget* child : window->findChildren<QWidget*>())
        if (platform::ControlIdOf(child) == id)
            return child;
    return nullptr;
}

// Runs an editor over the item itself, not a copy, so press can watch the item change while the
// editor is open. press runs inside the modal loop and must end it with OK or Cancel; the result
// is true for OK. Editor has to be named in the call, since a lambda gives nothing to deduce it
// from, while Item follows from the argument.
template <class Editor, class Item>
bool RunEditor(Item& item, const std::function<void(Editor&)>& press)
{
    Editor editor(nullptr, item, CStr(u"Continuous"));
    return testgui::RunWhileModal([&] { return editor.RunModal(); }, [&](QWidget*) { press(editor); });
}

// Opens the limits dialog of statistic i from the editor and runs the steps in it.
template <class Editor>
void InLimits(Editor& editor, std::size_t i, const std::function<void(QWidget*)>& steps)
{
    // The steps must be in place before EditLimits, because that call returns only after the
    // limits dialog has closed.
    testgui::ModalSteps limits(steps);
    editor.EditLimits(i);
}

using ScrStatEditorsTest = SummaryTest;

}  // namespace

TEST_F(ScrStatEditorsTest, LimitsCancelKeepsTicksAndLimitsButDropsMessages)
{
    CScrRpt1DStat item(kAnalyserKind);
    item.settings.enabled[0] = 1;
    // The written form covers the whole item, so one comparison at the end shows whether Cancel
    // gave everything back.
    const std::string before = Written(item);
    const bool ok = RunEditor<CScrRpt1DStatEditor>(item, [&](CScrRpt1DStatEditor& editor) {
        InLimits(editor, 0, [](QWidget* limits) {
            // In the limits dialog 1640 is the upper limit's tick, 1641 the field that opens with
            // it and 1642 the message; 1 is OK and 2 is Cancel.
            auto* upper = qobject_cast<QAbstractButton*>(Control(limits, 1640));
            ASSERT_NE(upper, nullptr);
            EXPECT_FALSE(Control(limits, 1641)->isEnabled());
            upper->click();
            EXPECT_TRUE(Control(limits, 1641)->isEnabled());
            Control(limits, 1642)->setFocus();
            QTest::keyClicks(Control(limits, 1642), "Too high");
            qobject_cast<QAbstractButton*>(Control(limits, 2))->click();
        });
        // The limits dialog's Cancel has already left the tick in the item, while the typed
        // message is gone. Only the outer editor's Cancel undoes the tick.
        EXPECT_EQ(item.settings.sets[0].upperOn[0], 1);
        EXPECT_TRUE(item.settings.sets[0].aboveText[0].IsEmpty());
        // OK keeps the message.
        InLimits(editor, 0, [](QWidget* limits) {
            auto* message = qobject_cast<QLineEdit*>(Control(limits, 1642));
            message->setFocus();
            QTest::keyClicks(message, "Too high");
            qobject_cast<QAbstractButton*>(Control(limits, 1))->click();
        });
        EXPECT_EQ(item.settings.sets[0].aboveText[0], CStr(u"Too high"));
        // By now the item holds both a changed tick and a stored message, so this Cancel has
        // something to undo from each of the two dialog runs.
        editor.OnCancel();
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(Written(item), before);
}

TEST_F(ScrStatEditorsTest, DecimalsAreTrimmedOnOk)
{
    CScrRpt1DStat item(kAnalyserKind);
    item.settings.enabled[0] = 1;
    // A single blank is enough to tell trimming from plain storing: after OK the text must be
    // empty.
    item.settings.decimals[0] = CStr(u" ");
    EXPECT_TRUE(RunEditor<CScrRpt1DStatEditor>(item, [](CScrRpt1DStatEditor& editor) {
        // A row's fields are open only while its statistic is ticked; row i has its field at 1840
        // + i, and just statistic 0 is ticked here.
        EXPECT_TRUE(editor.GetDlgItem(1840)->isEnabled());
        EXPECT_FALSE(editor.GetDlgItem(1841)->isEnabled()) << "statistic 1 is not ticked";
        editor.OnOK();
    }));
    EXPECT_TRUE(item.settings.decimals[0].IsEmpty());
}

TEST_F(ScrStatEditorsTest, TwoDimensionalRowsAndCancel)
{
    CScrRpt2DStat item(kAnalyserKind);
    // Every statistic is ticked, so a field that is absent below is absent because its row has
    // none, not because of a tick.
    item.settings.enabled.fill(1);
    const std::string before = Written(item);
    const bool ok = RunEditor<CScrRpt2DStatEditor>(item, [&](CScrRpt2DStatEditor& editor) {
        for (int i = 0; i < 15; ++i) {
            // Each of the 15 statistics has a tick at 1820 + i, but only rows 0 to 3, 6 and 11 to
            // 14 have the three further controls. Row 5, for example, has a tick alone, while row
            // 6 also has 1846, 1866 and 1886.
            const bool row = i <= 3 || i == 6 || i >= 11;
            EXPECT_NE(editor.FindField(1820 + i), nullptr) << i;
            EXPECT_EQ(editor.FindField(1840 + i) != nullptr, row) << i;
            EXPECT_EQ(editor.FindField(1860 + i) != nullptr, row) << i;
            EXPECT_EQ(editor.FindField(1880 + i) != nullptr, row) << i;
        }
        // Row 4 has no limits, so the call must refuse at once. No steps are set up for a dialog
        // here, so nothing would close one.
        EXPECT_FALSE(editor.EditLimits(4));
        // The item is changed behind the editor's controls, which shows that Cancel restores the
        // whole item and not just the fields the user touched.
        item.settings.title = CStr(u"Changed");
        item.settings.sets[1].lower[3] = 7;
        editor.OnCancel();
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(Written(item), before);
    // The copy kept for Cancel must be gone once the editor has closed.
    EXPECT_FALSE(item.HasSnapshot());
}

// The 1-D editor's column part: the window field follows the largest change's tick, and OK
// stores the column chosen from the recording's column list.
TEST_F(ScrStatEditorsTest, OneDimensionalWindowFollowsTheLargestChangeAndOkStoresTheColumn)
{
    CScrRpt1DStat item(kAnalyserKind);
    item.choice.column = 5;
    // The list maps positions to column numbers: position 0 is column 5 and position 1 is column
    // 0. The item's column 5 therefore shows as position 0.
    const ScrColumnList columns{5, 0};
    CScrRpt1DStatEditor editor(nullptr, item, CStr(u"Continuous"), &columns);
    EXPECT_EQ(editor.GetChoiceEditor().GetColumnPosition(), 0);
    const bool ok = testgui::RunWhileModal([&] { return editor.RunModal(); }, [&](QWidget* window) {
        QWidget* windowField = Control(window, 1577);
        // Ticks start at 1820, so 1826 belongs to statistic 6, the largest change.
        auto* largestChange = qobject_cast<QAbstractButton*>(Control(window, 1826));
        ASSERT_NE(windowField, nullptr);
        ASSERT_NE(largestChange, nullptr);
        EXPECT_FALSE(largestChange->isChecked());
        EXPECT_FALSE(windowField->isEnabled());
        largestChange->click();
        EXPECT_TRUE(windowField->isEnabled());
        // The second click closes the window field again and leaves the statistic unticked, as it
        // began.
        largestChange->click();
        EXPECT_FALSE(windowField->isEnabled());
        auto* column = qobject_cast<QComboBox*>(Control(window, 1570));
        ASSERT_NE(column, nullptr);
        ASSERT_EQ(column->count(), 2);
        // Position 1 is column 0, so OK must store 0, the column number, and not the position 1.
        column->setCurrentIndex(1);
        qobject_cast<QAbstractButton*>(Control(window, 1))->click();
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(item.choice.column, 0);
}

// The 2-D editor's column part on its template: X with its unit, Y with its unit and the
// X range. OK keeps the choice in the item; Cancel gives the item back as it was.
TEST_F(ScrStatEditorsTest, TwoDimensionalColumnsKeptOnOkGivenBackOnCancel)
{
    const ScrColumnList columns{5, 0};
    // The expected state of the choice after the run. The Cancel row repeats the starting values
    // 5, 0 and 0; the OK row has X and Y exchanged and the range ticked.
    struct {
        bool ok;
        std::uint16_t xMode;
        std::uint16_t xColumn;
        std::uint16_t yColumn;
        std::uint16_t rangeFlag;
    } cases[] = {
        {true, kScr2DColumn, 0, 5, 1},
        {false, kScr2DColumn, 5, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ok ? "OK" : "Cancel");
        CScrRpt2DStat item(kAnalyserKind);
        item.choice.xMode = kScr2DColumn;
        item.choice.xColumn = 5;
        item.choice.yColumn = 0;
        const std::string before = Written(item);
        CScrRpt2DStatEditor editor(nullptr, item, CStr(u"Continuous"), &columns);
        // The X list has two entries ahead of the columns, so column 5 at list position 0 shows at
        // 2. The Y list holds the columns alone, so column 0 shows at 1.
        EXPECT_EQ(editor.GetChoiceEditor().GetXPosition(), 2);
        EXPECT_EQ(editor.GetChoiceEditor().GetYPosition(), 1);
        const bool ok = testgui::RunWhileModal([&] { return editor.RunModal(); }, [&](QWidget* window) {
            auto* x = qobject_cast<QComboBox*>(Control(window, 1571));
            auto* y = qobject_cast<QComboBox*>(Control(window, 1580));
            auto* range = qobject_cast<QAbstractButton*>(Control(window, 1572));
            ASSERT_NE(x, nullptr);
            ASSERT_NE(y, nullptr);
            ASSERT_NE(range, nullptr);
            ASSERT_NE(qobject_cast<QComboBox*>(Control(window, 1579)), nullptr);
            ASSERT_NE(qobject_cast<QComboBox*>(Control(window, 1581)), nullptr);
            // Two leading entries plus two columns for X, and just the two columns for Y.
            EXPECT_EQ(x->count(), 4);
            EXPECT_EQ(y->count(), 2);
            EXPECT_EQ(x->currentIndex(), 2);
            EXPECT_EQ(y->currentIndex(), 1);
            // The range's edits are open only while the box is ticked.
            QWidget* minimum = Control(window, 1574);
            QWidget* maximum = Control(window, 1575);
            ASSERT_NE(qobject_cast<QLineEdit*>(minimum), nullptr);
            ASSERT_NE(qobject_cast<QLineEdit*>(maximum), nullptr);
            EXPECT_FALSE(minimum->isEnabled());
            // This click also sets the range flag that the OK case expects to find in the item.
            range->click();
            EXPECT_TRUE(minimum->isEnabled());
            EXPECT_TRUE(maximum->isEnabled());
            // X entry 3 less the two leading entries is list position 1, column 0; Y entry 0 is
            // column 5. Both choices thus differ from the start, so a value left unstored would
            // show.
            x->setCurrentIndex(3);
            y->setCurrentIndex(0);
            qobject_cast<QAbstractButton*>(Control(window, c.ok ? 1 : 2))->click();
        });
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(item.choice.xMode, c.xMode);
        EXPECT_EQ(item.choice.xColumn, c.xColumn);
        EXPECT_EQ(item.choice.yColumn, c.yColumn);
        EXPECT_EQ(item.choice.rangeFlag, c.rangeFlag);
        // After OK the item is meant to differ, so the comparison of the whole item applies to
        // Cancel alone.
        if (!c.ok) {
            EXPECT_EQ(Written(item), before);
        }
    }
}

}  // namespace VESTRA_TEST_FILE
