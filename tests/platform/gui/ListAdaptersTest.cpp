/*
 * Drives the list, combo, list view, tab and up-down adapters over real widgets built from one
 * dialog template. Each test wraps a control in its adapter, usually with a RecordingListener that
 * writes into the fixture's shared log. The tests first change the control through the adapter and
 * expect the log to stay empty, then act as the user with simulated mouse and key input, or a
 * direct call on the widget, and expect the notification. The log is cleared between such steps
 * where focus changes may have written to it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QWidget>

#include "platform/gui/ComboBoxAdapter.h"
#include "platform/gui/DialogTemplateBuilder.h"
#include "platform/gui/ListBoxAdapter.h"
#include "platform/gui/ListViewAdapter.h"
#include "platform/gui/DialogUnits.h"
#include "platform/gui/TabbedTextDelegate.h"
#include "platform/gui/TabAdapter.h"
#include "platform/gui/UpDownAdapter.h"
#include "platform/gui/UpDownControl.h"
#include "tests/platform/gui/GuiTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace res::style;
using testgui::RecordingListener;

// The members are destroyed in reverse order, so the template instance goes before the window it
// was built on and before the template it was built from. Listeners are locals of the test bodies
// and hold a reference to log, which outlives them.
class ListAdaptersTest : public ::testing::Test {
protected:
    void SetUp() override {
        testgui::EnsureDialogFonts();
        t.Add("ListBox", 10, u"", {7, 7, 80, 50}, LBS_NOTIFY | LBS_SORT | WS_BORDER | WS_VSCROLL | WS_TABSTOP)
            .Add("ListBox", 11, u"", {90, 7, 80, 50}, LBS_NOTIFY | WS_BORDER | WS_TABSTOP)
            .Add("ListBox", 12, u"", {173, 7, 60, 50}, WS_BORDER | WS_TABSTOP)  // without LBS_NOTIFY
            .Add("ComboBox", 20, u"", {7, 62, 80, 60}, CBS_DROPDOWNLIST | CBS_SORT | WS_TABSTOP)
            .Add("ComboBox", 21, u"", {90, 62, 80, 60}, CBS_DROPDOWN | WS_TABSTOP)
            .Add("SysListView32", 30, u"", {7, 80, 160, 60}, 0x0001 | WS_BORDER | WS_TABSTOP)
            .Add("SysTabControl32", 40, u"", {173, 62, 60, 40}, WS_TABSTOP)
            .Add("Edit", 50, u"5", {173, 110, 40, 14}, WS_BORDER | WS_TABSTOP)
            .Add("msctls_updown32", 51, u"", {213, 110, 10, 14}, 0x0010 | 0x0004 | 0x0002);
        instance = platform::BuildDialogTemplate(t.dialog, &window);
        ASSERT_TRUE(instance);
        // Keyboard input and focus need an active window. A failed ASSERT in SetUp also keeps the
        // test body from running with a null instance. No listener exists yet, so activation
        // leaves nothing in the log.
        ASSERT_TRUE(testgui::ShowActive(&window));
    }
    template <typename Widget>
    Widget* Control(int id) {
        // The cast is unchecked, so the caller must name the widget class that the builder makes
        // for this id, such as QTreeWidget for the list view and QTabWidget for the tab control.
        return static_cast<Widget*>(instance->GetDlgItem(id));
    }

    testgui::TestTemplate t{240, 150};
    QWidget window;
    std::unique_ptr<platform::DialogTemplateInstance> instance;
    QStringList log;
};

TEST_F(ListAdaptersTest, ASortedListBoxTakesItemsInOrderAndReportsOnlyTheUsersSelection) {
    RecordingListener listener(QStringLiteral("10"), log);
    platform::ListBoxAdapter list(Control<QListWidget>(10), &listener);
    for (const char* text : {"nitrogen", "Argon", "krypton", "argon", "Carbon dioxide"}) list.AddString(QString::fromLatin1(text));
    QStringList texts;
    for (int i = 0; i < list.GetCount(); ++i) texts << list.GetText(i);
    // The order ignores case. "Argon" and "argon" compare equal and stand in the order they were
    // added.
    EXPECT_EQ(texts, (QStringList{"Argon", "argon", "Carbon dioxide", "krypton", "nitrogen"}));
    EXPECT_EQ(list.InsertString(0, QStringLiteral("zzz")), 0) << "inserting never sorts";

    // With "zzz" now at index 0 every sorted text has moved down by one: "Argon" is 1, "argon" 2,
    // "Carbon dioxide" 3, "krypton" 4 and "nitrogen" 5. The searches below count on these
    // positions.
    list.SetItemData(3, 0xBEEF);
    EXPECT_EQ(list.GetItemData(3), 0xBEEFu);
    EXPECT_EQ(list.FindStringExact(-1, QStringLiteral("ARGON")), 1) << "case does not matter";
    EXPECT_EQ(list.FindStringExact(1, QStringLiteral("argon")), 2) << "the search starts after start";
    EXPECT_EQ(list.FindString(-1, QStringLiteral("kr")), 4);
    EXPECT_EQ(list.FindStringExact(-1, QStringLiteral("xenon")), -1);
    EXPECT_EQ(list.SetCurSel(4), 4);
    EXPECT_EQ(list.GetCurSel(), 4);
    EXPECT_EQ(list.SelectString(-1, QStringLiteral("nit")), 5);
    // An index out of range clears the selection and returns -1, so the selection left by
    // SelectString is gone.
    EXPECT_EQ(list.SetCurSel(99), -1);
    EXPECT_EQ(list.GetCurSel(), -1);
    // The result is the number of items left, five of six, not the index deleted.
    EXPECT_EQ(list.DeleteString(0), 5);
    EXPECT_TRUE(log.isEmpty()) << log.join(' ').toStdString();

    QListWidget* widget = Control<QListWidget>(10);
    // visualItemRect is in viewport coordinates, so the click must go to the viewport and not to
    // the list widget itself.
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, widget->visualItemRect(widget->item(2)).center());
    EXPECT_EQ(list.GetCurSel(), 2);
    QTest::mouseDClick(widget->viewport(), Qt::LeftButton, {}, widget->visualItemRect(widget->item(2)).center());
    EXPECT_TRUE(log.contains("10:selchange"));
    EXPECT_EQ(log.back(), "10:dblclick");
}

TEST_F(ListAdaptersTest, AListBoxWithoutNotifyStyleReportsNoSelection) {
    RecordingListener listener(QStringLiteral("12"), log);
    platform::ListBoxAdapter list(Control<QListWidget>(12), &listener);
    list.AddString(QStringLiteral("one"));
    list.AddString(QStringLiteral("two"));
    QListWidget* widget = Control<QListWidget>(12);
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, widget->visualItemRect(widget->item(1)).center());
    // The click does select the item; without LBS_NOTIFY only the report is missing.
    EXPECT_EQ(list.GetCurSel(), 1);
    EXPECT_FALSE(log.contains("12:selchange"));
}

TEST_F(ListAdaptersTest, ACheckListReportsTheUsersCheckMarksOnly) {
    RecordingListener listener(QStringLiteral("11"), log);
    platform::ListBoxAdapter list(Control<QListWidget>(11), &listener);
    list.SetCheckList(true);
    for (const char* text : {"a", "b", "c"}) list.AddString(QString::fromLatin1(text));
    list.SetCheck(0, 1);
    // The third state is kept as 2 and not reduced to plain checked.
    list.SetCheck(2, 2);
    EXPECT_EQ(list.GetCheck(0), 1);
    EXPECT_EQ(list.GetCheck(1), 0);
    EXPECT_EQ(list.GetCheck(2), 2);
    EXPECT_TRUE(log.isEmpty()) << log.join(' ').toStdString();

    // The space key acts on the current item, so the program selects item 1 first. Its mark is
    // still 0, which one key press turns into 1.
    list.SetCurSel(1);
    Control<QListWidget>(11)->setFocus();
    log.clear();
    QTest::keyClick(Control<QListWidget>(11), Qt::Key_Space);
    EXPECT_EQ(list.GetCheck(1), 1);
    // The number in the log is the item's index, not its new state; here both happen to be 1.
    EXPECT_EQ(log, (QStringList{"11:check 1"}));
}

TEST_F(ListAdaptersTest, AComboBoxSelectsNothingWhenFilledAndReportsTheUsersChoice) {
    RecordingListener listener(QStringLiteral("20"), log);
    platform::ComboBoxAdapter combo(Control<QComboBox>(20), &listener);
    for (const char* text : {"mbar", "kPa", "mmHg"}) combo.AddString(QString::fromLatin1(text));
    // A QComboBox on its own selects the first item added to an empty list, so the adapter has to
    // keep the selection at -1. CBS_SORT puts the items in the order kPa, mbar, mmHg, which the
    // indices below follow.
    EXPECT_EQ(combo.GetCurSel(), -1) << "as a Windows combo box, filling it selects nothing";
    EXPECT_EQ(combo.GetLBText(0), QStringLiteral("kPa"));
    EXPECT_EQ(combo.SetCurSel(1), 1);
    combo.SetItemData(1, 42);
    EXPECT_EQ(combo.GetItemData(1), 42u);
    // A prefix is enough and case is ignored, so "MMH" finds "mmHg" at index 2.
    EXPECT_EQ(combo.SelectString(-1, QStringLiteral("MMH")), 2);
    EXPECT_EQ(combo.GetEditText(), QStringLiteral("mmHg"));
    EXPECT_TRUE(log.isEmpty()) << log.join(' ').toStdString();

    Control<QComboBox>(20)->setFocus();
    log.clear();
    // From index 2 the key moves up to 1. The exact comparison below also shows that one key press
    // gives one report.
    QTest::keyClick(Control<QComboBox>(20), Qt::Key_Up);
    EXPECT_EQ(combo.GetCurSel(), 1);
    EXPECT_EQ(log, (QStringList{"20:selchange"}));

    log.clear();
    Control<QComboBox>(20)->showPopup();
    // The whole log is compared, so a killfocus entry written on opening the list would fail here.
    // Closing it again must add nothing either.
    EXPECT_EQ(log, (QStringList{"20:dropdown"})) << "the drop-down keeps the focus where it is";
    EXPECT_TRUE(combo.GetDroppedState());
    Control<QComboBox>(20)->hidePopup();
    EXPECT_EQ(log, (QStringList{"20:dropdown"}));
}

TEST_F(ListAdaptersTest, AComboBoxEditPartReportsTheUsersTyping) {
    RecordingListener listener(QStringLiteral("21"), log);
    platform::ComboBoxAdapter combo(Control<QComboBox>(21), &listener);
    combo.AddString(QStringLiteral("first"));
    // The text matches no item, so the edit part shows it while the selection stays at -1. Setting
    // it from the program is not reported as an edit.
    combo.SetEditText(QStringLiteral("program"));
    EXPECT_EQ(combo.GetCurSel(), -1);
    EXPECT_EQ(combo.GetEditText(), QStringLiteral("program"));
    EXPECT_TRUE(log.isEmpty()) << log.join(' ').toStdString();
    Control<QComboBox>(21)->setFocus();
    QTest::keyClicks(Control<QComboBox>(21), QStringLiteral("x"));
    EXPECT_TRUE(log.contains("21:editchange"));
}

TEST_F(ListAdaptersTest, TabStopsLineTheTextsOfAListUp) {
    platform::ListBoxAdapter list(Control<QListWidget>(10), nullptr);
    QListWidget* widget = Control<QListWidget>(10);
    list.SetTabStops({0, 49, 99});
    // Without the delegate there is nothing to measure, and the calls through the pointer below
    // would crash, so the test stops here if the list has another one.
    auto* delegate = dynamic_cast<platform::TabbedTextDelegate*>(widget->itemDelegate());
    ASSERT_TRUE(delegate);
    // The stops are in dialog units of the list's own font. With a base width of 6, for example,
    // 49 units are 73.5, so 74 pixels, and 99 are 149.
    const platform::DialogBaseUnits units = platform::DialogBaseUnits::OfFont(widget->font());
    const QFontMetrics metrics(widget->font());
    const int stop1 = units.ToPixelsX(49);
    const int stop2 = units.ToPixelsX(99);
    // A short first part: the second starts at the stop of 49 units, the third at 99.
    EXPECT_EQ(delegate->PartOffsets({"0.05", "5.00", "x"}, metrics), (std::vector<int>{0, stop1, stop2}));
    // A first part that reaches past a stop moves the next to the stop after it; past the
    // last stop a tab is a blank.
    const QString wide(stop1 / std::max(1, metrics.horizontalAdvance(QLatin1Char('W'))) + 1, QLatin1Char('W'));
    // The text has one W more than fit before the first stop. With a stop at 74 and letters 11
    // wide, 74 / 11 + 1 = 7 letters reach 77, so "a" has to go to the second stop.
    const std::vector<int> offsets = delegate->PartOffsets({wide, "a", "b"}, metrics);
    EXPECT_EQ(offsets[1], stop2);
    EXPECT_EQ(offsets[2], stop2 + metrics.horizontalAdvance("a") + metrics.horizontalAdvance(QLatin1Char(' ')));
    list.AddString(QStringLiteral("0.0500\t5.000 cm³/g"));
    widget->show();
    QApplication::processEvents();  // paints without complaint
}

TEST_F(ListAdaptersTest, AListViewColumnIsNeverNarrowerThanItsHeading) {
    platform::ListViewAdapter view(Control<QTreeWidget>(30), nullptr);
    const QString heading = QStringLiteral("Last modified on the analyser");
    EXPECT_EQ(view.InsertColumn(0, QStringLiteral("Name"), 80), 0);
    EXPECT_EQ(view.InsertColumn(1, heading, 20), 1);
    QTreeWidget* widget = Control<QTreeWidget>(30);
    EXPECT_EQ(widget->columnWidth(0), 80) << "a heading that fits keeps the width asked for";
    // Strictly greater, as the heading needs room for its margins besides the text; the 20 asked
    // for is overruled.
    EXPECT_GT(widget->columnWidth(1), QFontMetrics(widget->header()->font()).horizontalAdvance(heading));
}

TEST_F(ListAdaptersTest, AListViewSortsByTheOwnersComparisonAndReportsClicks) {
    RecordingListener listener(QStringLiteral("30"), log);
    platform::ListViewAdapter view(Control<QTreeWidget>(30), &listener);
    EXPECT_EQ(view.InsertColumn(0, QStringLiteral("Name"), 80), 0);
    EXPECT_EQ(view.InsertColumn(1, QStringLiteral("Size"), 50, Qt::AlignRight), 1);
    // Inserting at 1 pushes "Size" to column 2, so the sizes below are written to and read from
    // column 2.
    EXPECT_EQ(view.InsertColumn(1, QStringLiteral("Date"), 60), 1);
    const struct {
        const char* name;
        const char* size;
        quintptr data;
    } rows[] = {{"b.smp", "20", 2}, {"c.smp", "10", 3}, {"a.smp", "30", 1}};
    for (const auto& row : rows) {
        const int index = view.InsertItem(-1, QString::fromLatin1(row.name));
        view.SetItemText(index, 2, QString::fromLatin1(row.size));
        view.SetItemData(index, row.data);
    }
    EXPECT_EQ(view.GetColumnCount(), 3);
    EXPECT_EQ(view.GetItemText(0, 2), QStringLiteral("20"));
    view.SetItemSelected(1, true);
    // The comparison gets the items' data, not their texts, and its sign gives the order. The data
    // 2, 3, 1 sort the rows into a, b, c, so the selected "c.smp" moves from row 1 to row 2.
    view.SortItems([](quintptr a, quintptr b) { return static_cast<int>(a) - static_cast<int>(b); });
    EXPECT_EQ(view.GetItemText(0, 0), QStringLiteral("a.smp"));
    EXPECT_EQ(view.GetItemText(2, 0), QStringLiteral("c.smp"));
    EXPECT_EQ(view.GetNextSelectedItem(-1), 2) << "the selection stays with its item";
    EXPECT_EQ(view.GetSelectedCount(), 1);
    view.SetSortMark(0, +1);
    EXPECT_TRUE(log.isEmpty()) << log.join(' ').toStdString();

    QTreeWidget* widget = Control<QTreeWidget>(30);
    widget->setFocus();
    log.clear();
    const QPoint row0 = widget->visualItemRect(widget->topLevelItem(0)).center();
    // Row 0 is not the selected one, so the click changes the selection, and that is reported
    // before the click itself.
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, row0);
    EXPECT_EQ(log, (QStringList{"30:selchange", "30:click"}));
    log.clear();
    QTest::mouseClick(widget->viewport(), Qt::RightButton, {}, row0);
    EXPECT_EQ(log.back(), "30:rclick");
    log.clear();
    QHeaderView* header = widget->header();
    // The middle of the section is clicked because a press near its edge would start resizing the
    // column.
    const int x = header->sectionViewportPosition(2) + header->sectionSize(2) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    EXPECT_EQ(log, (QStringList{"30:column 2"}));
    EXPECT_EQ(view.GetItemText(0, 0), QStringLiteral("a.smp")) << "the view never sorts by itself";
}

TEST_F(ListAdaptersTest, ATabControlReportsTheUsersChangeOfTab) {
    RecordingListener listener(QStringLiteral("40"), log);
    platform::TabAdapter tabs(Control<QTabWidget>(40), &listener);
    tabs.InsertItem(-1, QStringLiteral("One"));
    tabs.InsertItem(-1, QStringLiteral("Two"));
    // SetCurSel returns the tab selected before, so the first tab inserted had become current by
    // itself.
    EXPECT_EQ(tabs.SetCurSel(1), 0);
    EXPECT_EQ(tabs.GetCurSel(), 1);
    EXPECT_TRUE(log.isEmpty()) << log.join(' ').toStdString();
    // Both rectangles must be in the coordinates of the tab control's parent, since that is what
    // geometry() uses.
    EXPECT_TRUE(Control<QTabWidget>(40)->geometry().contains(tabs.DisplayRect()));
    QTabBar* bar = Control<QTabWidget>(40)->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    EXPECT_EQ(tabs.GetCurSel(), 0);
    EXPECT_TRUE(log.contains("40:selchange"));
}

TEST_F(ListAdaptersTest, AnUpDownStepCanBeRefused) {
    RecordingListener listener(QStringLiteral("51"), log);
    platform::UpDownAdapter upDown(Control<platform::UpDownControl>(51), &listener);
    upDown.SetRange(0, 10);
    upDown.SetPos(5);
    EXPECT_TRUE(log.isEmpty());
    Control<platform::UpDownControl>(51)->Step(+1);
    EXPECT_EQ(upDown.GetPos(), 6);
    // The listener is asked before the position changes, and true from it refuses the step.
    listener.refuseDelta = true;
    Control<platform::UpDownControl>(51)->Step(-1);
    EXPECT_EQ(upDown.GetPos(), 6);
    // Each entry holds the position before the step and the change asked for. The refused step is
    // logged too, since the listener had to be asked, but the position stays at 6.
    EXPECT_EQ(log, (QStringList{"51:delta 5+1", "51:delta 6-1"}));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
