// The report-style list field with a real list view: column-click sorting by the owner's
// comparison, the user's events only while the list's events are on, the selection rules,
// column widths in letters and clearing the selection.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QHeaderView>

#include "platform/gui/DialogFonts.h"
#include "platform/gui/ListViewAdapter.h"
#include "tests/ui/fields/lists/ListForm.h"
#include "ui/fields/lists/VXListCtrlField.h"

namespace VESTRA_TEST_FILE {

namespace {

using listtest::Recorder;
using testui::TestView;
using namespace res::style;

// Works a report-style list field through its tree widget and header with simulated clicks and
// keys, and checks sorting, raised events, selection and column widths. A form attaches the field,
// adds two columns and names each row after its data word; since the comparison looks at that word
// alone, the row names show which order was reached. The comparison leaves its last sort parameter
// in a global that every new form sets back to zero, so a test should have only one form in use at
// a time.
constexpr int kViewId = 700;

CStr S(const char* text) { return CStr::FromUtf8(text); }

// Sorts by the data word; remembers the sort parameter it was last called with.
LPARAM g_lastSortParam = 0;
// The sign of sortParam gives the direction and its size is the column plus one, which lets column
// 0 have a sign as well. The column itself is ignored here: 2 and 1 both give 10, 20, 30, and -2
// gives 30, 20, 10.
int CompareData(LPARAM a, LPARAM b, LPARAM sortParam) {
    g_lastSortParam = sortParam;
    // Compares instead of subtracting, because the difference of two LPARAM values may not fit
    // into an int.
    const int order = a < b ? -1 : a > b ? 1 : 0;
    return sortParam > 0 ? order : -order;
}

struct ListViewForm {
    explicit ListViewForm(int multiSelect = 0, CVXListCtrlField::CompareFunc compare = &CompareData)
        : field(kViewId, multiSelect, compare) {
        widget = listtest::AddListView(view, kViewId, WS_BORDER | WS_TABSTOP);
        recorder.Watch(field, kViewId);
        // Clears what an earlier form left behind, so a zero after a click means that the
        // comparison has not run.
        g_lastSortParam = 0;
    }
    // Attaches, makes two columns and one row per data word (name "n<data>").
    bool Fill(std::initializer_list<int> data) {
        // Attaching comes first, as the columns and rows below go into the live list view and not
        // into a queue.
        if (!listtest::AttachAndLoad(field, view)) return false;
        field.InsertColumn(0, S("Name"), 8);
        field.InsertColumn(1, S("Size"), 4);
        for (int word : data) {
            // An index of -1 appends, and the returned row is where the data word belongs. The
            // words 20, 30, 10 give the unsorted rows n20, n30, n10.
            const int row = field.ListView()->InsertItem(-1, QStringLiteral("n%1").arg(word));
            field.ListView()->SetItemData(row, static_cast<quintptr>(word));
        }
        return true;
    }
    // Every name is followed by a blank, so the expected strings end in one too.
    std::string Names() const {
        std::string names;
        for (int i = 0; i < widget->topLevelItemCount(); ++i) names += widget->topLevelItem(i)->text(0).toStdString() + " ";
        return names;
    }
    void ClickColumn(int column) {
        QHeaderView* header = widget->header();
        // Aims at the middle of the header section, since a press near its edge would take hold of
        // the column border and resize instead of click.
        const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    }
    // The point is in viewport coordinates, so clicks must be sent to the viewport and not to the
    // tree widget itself.
    QPoint RowCentre(int row) const { return widget->visualItemRect(widget->topLevelItem(row)).center(); }

    TestView view;
    QTreeWidget* widget = nullptr;
    CVXListCtrlField field;
    Recorder recorder;
};

TEST(ListCtrlFieldTest, ColumnClickSortsThreeItemsAndTheSecondClickReverses) {
    ListViewForm form;
    // Three rows are the fewest that a column click sorts, and this order differs from both the
    // ascending and the descending one.
    ASSERT_TRUE(form.Fill({20, 30, 10}));
    ASSERT_TRUE(listtest::ShowAndActivate(form.view));
    QHeaderView* header = form.widget->header();

    form.ClickColumn(1);
    EXPECT_EQ(form.Names(), "n10 n20 n30 ");
    EXPECT_EQ(g_lastSortParam, 2) << "column + 1, ascending";
    EXPECT_EQ(form.field.GetSortColumn(), 1);
    EXPECT_TRUE(header->isSortIndicatorShown());
    EXPECT_EQ(header->sortIndicatorSection(), 1);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);

    form.ClickColumn(1);
    EXPECT_EQ(form.Names(), "n30 n20 n10 ");
    EXPECT_EQ(g_lastSortParam, -2);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);

    // Another column starts ascending again.
    form.ClickColumn(0);
    EXPECT_EQ(form.Names(), "n10 n20 n30 ");
    // Column 0 plus one and positive: the descending direction last used on column 1 is not
    // carried over.
    EXPECT_EQ(g_lastSortParam, 1);
    EXPECT_EQ(header->sortIndicatorSection(), 0);
    EXPECT_TRUE(form.recorder.log.empty()) << "a column click raises no event";
}

TEST(ListCtrlFieldTest, ColumnClickDoesNotSortFewerThanThreeItemsNorWithoutAComparison) {
    {
        ListViewForm form;
        // One row short of the limit, and in an order that an ascending sort would have swapped.
        ASSERT_TRUE(form.Fill({20, 10}));
        ASSERT_TRUE(listtest::ShowAndActivate(form.view));
        form.ClickColumn(0);
        EXPECT_EQ(form.Names(), "n20 n10 ");
        // Still the zero set by the form, so the comparison was not even called.
        EXPECT_EQ(g_lastSortParam, 0);
        EXPECT_EQ(form.field.GetSortColumn(), -1);
        EXPECT_FALSE(form.widget->header()->isSortIndicatorShown());
    }
    {
        ListViewForm form(0, nullptr);
        ASSERT_TRUE(form.Fill({20, 30, 10}));
        ASSERT_TRUE(listtest::ShowAndActivate(form.view));
        form.ClickColumn(0);
        EXPECT_EQ(form.Names(), "n20 n30 n10 ");
        EXPECT_FALSE(form.widget->header()->isSortIndicatorShown());
    }
    {
        // A sorted list that shrinks to two items loses its mark on the next click.
        ListViewForm form;
        ASSERT_TRUE(form.Fill({20, 30, 10}));
        ASSERT_TRUE(listtest::ShowAndActivate(form.view));
        form.ClickColumn(0);
        ASSERT_TRUE(form.widget->header()->isSortIndicatorShown());
        // The list was sorted ascending, so this removes n10 and leaves n20 and n30.
        form.field.ListView()->DeleteItem(0);
        form.ClickColumn(0);
        EXPECT_FALSE(form.widget->header()->isSortIndicatorShown());
        // A second click on the same column would have reversed the rows to n30, n20; the
        // unchanged order shows that no sort took place.
        EXPECT_EQ(form.Names(), "n20 n30 ");
    }
}

TEST(ListCtrlFieldTest, UserEventsAndSortingOnlyWhileTheListsEventsAreOn) {
    for (bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        ListViewForm form;
        ASSERT_TRUE(form.Fill({20, 30, 10}));
        ASSERT_TRUE(listtest::ShowAndActivate(form.view));
        form.field.Enable(enabled);
        EXPECT_TRUE(form.widget->isEnabled()) << "the window stays usable";

        // The clicks go to row 1 although the expected lines end in 0: in this field's events the
        // last number does not tell the row.
        QTest::mouseClick(form.widget->viewport(), Qt::LeftButton, {}, form.RowCentre(1));
        QTest::mouseClick(form.widget->viewport(), Qt::RightButton, {}, form.RowCentre(1));
        QTest::mouseDClick(form.widget->viewport(), Qt::LeftButton, {}, form.RowCentre(1));
        form.ClickColumn(0);
        if (enabled) {
            // The selection's event comes before the click's, as the list view notifies.
            EXPECT_EQ(form.recorder.log, (std::vector<std::string>{"3 700 0", "1 700 0", "1 700 0", "5 700 0"}));
            EXPECT_EQ(form.Names(), "n10 n20 n30 ");
        } else {
            EXPECT_TRUE(form.recorder.log.empty());
            EXPECT_EQ(form.Names(), "n20 n30 n10 ");
        }
    }
}

TEST(ListCtrlFieldTest, SelectionEventsComeForItemsThatBecomeSelectedOnly) {
    ListViewForm form(1);
    ASSERT_TRUE(form.Fill({1, 2, 3, 4}));
    ASSERT_TRUE(listtest::ShowAndActivate(form.view));
    // Selects row 0 and makes it the starting point of the Shift+click below; its own events are
    // then dropped from the log.
    QTest::mouseClick(form.widget->viewport(), Qt::LeftButton, {}, form.RowCentre(0));
    form.recorder.log.clear();

    // Shift+click selects two more items: one event each; Ctrl+click on a selected one deselects.
    QTest::mouseClick(form.widget->viewport(), Qt::LeftButton, Qt::ShiftModifier, form.RowCentre(2));
    // Rows 1 and 2 become selected and raise one event each, followed by the click's own. Row 0
    // was selected already and adds nothing.
    EXPECT_EQ(form.recorder.log, (std::vector<std::string>{"3 700 0", "3 700 0", "1 700 0"}));
    form.recorder.log.clear();
    QTest::mouseClick(form.widget->viewport(), Qt::LeftButton, Qt::ControlModifier, form.RowCentre(1));
    // Row 1 loses its selection, which raises no event of its own, so only the click is logged;
    // rows 0 and 2 remain selected.
    EXPECT_EQ(form.recorder.log, std::vector<std::string>{"1 700 0"});
    EXPECT_EQ(form.field.ListView()->GetSelectedCount(), 2);
}

TEST(ListCtrlFieldTest, WithoutTheMultiSelectFlagOneItemAtMostIsSelected) {
    for (int multiSelect : {0, 1}) {
        SCOPED_TRACE(multiSelect);
        ListViewForm form(multiSelect);
        ASSERT_TRUE(form.Fill({1, 2, 3}));
        ASSERT_TRUE(listtest::ShowAndActivate(form.view));
        QTest::mouseClick(form.widget->viewport(), Qt::LeftButton, {}, form.RowCentre(0));
        // With the flag the Ctrl+click adds row 2 to row 0; without it only one row may stay
        // selected.
        QTest::mouseClick(form.widget->viewport(), Qt::LeftButton, Qt::ControlModifier, form.RowCentre(2));
        EXPECT_EQ(form.field.ListView()->GetSelectedCount(), multiSelect ? 2 : 1);
        EXPECT_EQ(form.widget->selectionBehavior(), QAbstractItemView::SelectRows);
    }
}

TEST(ListCtrlFieldTest, ClearSelectionDeselectsOneItemOrAllOfThem) {
    ListViewForm form(1);
    ASSERT_TRUE(form.Fill({1, 2, 3}));
    platform::ListViewAdapter* view = form.field.ListView();
    // These selections are made by the program through the adapter, and the empty log at the end
    // covers them as well as the clearing.
    for (int row : {0, 1, 2}) view->SetItemSelected(row, true);

    form.field.ClearSelection(1);
    EXPECT_TRUE(view->IsItemSelected(0));
    EXPECT_FALSE(view->IsItemSelected(1));
    EXPECT_TRUE(view->IsItemSelected(2));
    // An index of -1 stands for all rows, whereas 7 below is simply a row that does not exist.
    form.field.ClearSelection(-1);
    EXPECT_EQ(view->GetSelectedCount(), 0);
    form.field.ClearSelection(7);  // no such item: nothing happens
    EXPECT_TRUE(form.recorder.log.empty());
}

TEST(ListCtrlFieldTest, ColumnWidthIsTheWidthOfHTimesTheCountInTheDialogFont) {
    ListViewForm form;
    ASSERT_TRUE(form.Fill({}));
    EXPECT_EQ(form.widget->font(), platform::DialogFont());
    const int h = QFontMetrics(platform::DialogFont()).horizontalAdvance(QLatin1Char('H'));
    // With a width of zero the checks below would also pass for columns that cannot be seen.
    ASSERT_GT(h, 0);
    // Goes in between the two columns made by Fill, so "Size" moves to index 2 and keeps its 4
    // letters. With an H of 9 pixels the widths are 72, 90 and 36.
    EXPECT_EQ(form.field.InsertColumn(1, S("Date"), 10), 1);
    EXPECT_EQ(form.widget->columnWidth(0), 8 * h);
    EXPECT_EQ(form.widget->columnWidth(1), 10 * h);
    EXPECT_EQ(form.widget->columnWidth(2), 4 * h);
    EXPECT_EQ(form.widget->headerItem()->text(1).toStdString(), "Date");
}

TEST(ListCtrlFieldTest, AttachTakesTheDialogControlsEnablingAndReportsReleasedKeys) {
    struct KeyField : CVXListCtrlField {
        using CVXListCtrlField::CVXListCtrlField;
        std::vector<int> keys;
        void OnKeyReleased(int virtualKey) override { keys.push_back(virtualKey); }
    };
    TestView view;
    QTreeWidget* widget = listtest::AddListView(view, kViewId, WS_TABSTOP);
    widget->setEnabled(false);
    KeyField field(kViewId, 0, &CompareData);
    // Asks for the opposite of the widget's state, so events that are off after Attach show that
    // the widget's state won.
    field.Enable(true);
    ASSERT_TRUE(field.Attach(&view));
    EXPECT_FALSE(field.AreListEventsEnabled());

    // Enabled directly on the widget, because a disabled widget does not handle key presses.
    widget->setEnabled(true);
    QTest::keyClick(widget, Qt::Key_Down);
    // One press and release is reported once, as the Windows virtual-key code of the down arrow
    // and not as Qt's own key value.
    EXPECT_EQ(field.keys, std::vector<int>{0x28});
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
