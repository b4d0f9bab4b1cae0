// List-box fields with real widgets: pending items moved in at attach, the user's
// selection and double click, the program's selection, and the list's own enabling.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QScrollBar>

#include "core/gui/QtText.h"
#include "platform/gui/ControlInfo.h"

#include "tests/ui/fields/lists/ListForm.h"
#include "ui/fields/lists/VXListBoxField.h"

namespace VESTRA_TEST_FILE {

namespace {

using listtest::Recorder;
using testui::TestView;
using namespace res::style;

// Exercises a plain list-box field against a real list widget, from items queued before attach to
// clicks, keys, selections made by the program, scrolling and clearing. A form ties view, widget,
// field and recorder together but leaves attaching to the test, so that items and enabling can be
// set up first. Attaching moves the queued items into the widget; after that the tests act on
// either side and compare what the field remembers with what the widget shows. The recorder
// collects the raised events as lines of event, list id and index.
constexpr int kListId = 300;

CStr S(const char* text) { return CStr::FromUtf8(text); }

// The view is declared first and so destroyed last, after the field and the recorder that were
// tied to it.
struct ListForm {
    explicit ListForm(std::uint32_t style = LBS_NOTIFY | WS_TABSTOP) {
        list = listtest::AddList(view, kListId, style);
        recorder.Watch(field, kListId);
    }
    TestView view;
    QListWidget* list = nullptr;
    CVXListBoxField field{kListId};
    Recorder recorder;
};

TEST(ListBoxFieldTest, PendingItemsArriveSortedWithTheirOwnDataAndTheLastSelection) {
    ListForm form(LBS_NOTIFY | LBS_SORT);
    int first = 1;
    int second = 2;
    // The first add with data fixes the kind (value); a later pointer keeps its full word.
    EXPECT_EQ(form.field.AddItemData(S("pear"), 7, true), 0);
    EXPECT_EQ(form.field.AddItemPtr(S("apple"), &first), 1);
    EXPECT_EQ(form.field.AddItemData(S("apple"), 9, false), 2);
    EXPECT_EQ(form.field.AddItem(S("cherry")), 3);
    // Inserting at 0 pushes the four waiting items down by one, so the next append returns 5. The
    // sort style does not touch the waiting order; it takes effect at attach.
    EXPECT_EQ(form.field.InsertItemData(0, S("fig"), 11, true), 0);
    EXPECT_EQ(form.field.AddItemPtr(S("date"), &second), 5);
    EXPECT_EQ(form.field.GetDataKind(), CVXListBoxBase::kDataValue);
    EXPECT_EQ(form.field.GetCount(), 6);
    EXPECT_EQ(form.field.GetItemData(0), 11u);
    // The queue now reads fig, pear, apple, apple, cherry, date, so the first match is at 2.
    EXPECT_EQ(form.field.FindStringExact(S("APPLE")), 2) << "pending items are found without case";

    ASSERT_TRUE(listtest::AttachAndLoad(form.field, form.view));
    ASSERT_EQ(form.list->count(), 6);
    const char* sorted[] = {"apple", "apple", "cherry", "date", "fig", "pear"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(form.list->item(i)->text().toStdString(), sorted[i]);
    // Equal texts each keep their own data.
    EXPECT_EQ(form.field.GetItemDataPtr(0), &first);
    // The two apples keep the order in which they were added: the one with the pointer comes
    // first, then the one with 9.
    EXPECT_EQ(form.field.GetItemData(1), 9u);
    // "cherry" was added without data and answers with kNoData, which keeps it apart from an item
    // that carries a number.
    EXPECT_EQ(form.field.GetItemData(2), CVXListBoxBase::kNoData);
    EXPECT_EQ(form.field.GetItemDataPtr(3), &second);
    EXPECT_EQ(form.field.GetItemData(4), 11u);
    EXPECT_EQ(form.field.GetItemData(5), 7u);
    // "fig" was inserted before "pear", so "pear", now at 5, is the last selected one.
    EXPECT_EQ(form.field.GetSelectedIndex(), 5);
    EXPECT_EQ(form.field.GetSelectedItems(), std::vector<int>{5});
    EXPECT_TRUE(form.recorder.log.empty()) << "loading with events off raises nothing";
}

TEST(ListBoxFieldTest, UserSelectionRaisesTheNewIndexAndDoubleClickTheCaretAndNeitherModifiesTheView) {
    ListForm form;
    for (const char* text : {"one", "two", "three"}) form.field.AddItem(S(text));
    ASSERT_TRUE(listtest::AttachAndLoad(form.field, form.view));
    ASSERT_TRUE(listtest::ShowAndActivate(form.view));

    QTest::mouseClick(form.list->viewport(), Qt::LeftButton, Qt::NoModifier, listtest::ItemCentre(form.list, 1));
    EXPECT_EQ(form.field.GetSelectedIndex(), 1);
    EXPECT_FALSE(form.view.modified) << "a row chosen is no data of the view";
    QTest::keyClick(form.list, Qt::Key_Down);
    EXPECT_EQ(form.field.GetSelectedIndex(), 2);
    // The double click's first press is a click of its own.
    QTest::mouseClick(form.list->viewport(), Qt::LeftButton, Qt::NoModifier, listtest::ItemCentre(form.list, 2));
    QTest::mouseDClick(form.list->viewport(), Qt::LeftButton, Qt::NoModifier, listtest::ItemCentre(form.list, 2));
    // Four actions after showing give three lines: the click selects 1, Down selects 2, the click
    // on the already selected row 2 logs nothing, and the double click adds its own event with the
    // caret's index.
    EXPECT_EQ(form.recorder.log, (std::vector<std::string>{"3 300 1", "3 300 2", "5 300 2"}));
    EXPECT_FALSE(form.view.modified);
}

TEST(ListBoxFieldTest, ProgramSelectionRaisesTheEventAndAnIndexOutOfRangeSelectsNothing) {
    ListForm form;
    for (const char* text : {"one", "two", "three"}) form.field.AddItem(S(text));
    ASSERT_TRUE(listtest::AttachAndLoad(form.field, form.view));

    EXPECT_EQ(form.field.SetCurSel(2), 2);
    EXPECT_TRUE(form.list->item(2)->isSelected());
    // The search ignores case but needs the whole text; a hit is selected and its index returned.
    EXPECT_EQ(form.field.SelectString(S("ONE")), 0);
    EXPECT_EQ(form.field.SelectString(S("on")), -1) << "only the whole text is found";
    // The failed search returned -1 but left the selection on item 0, unlike SetCurSel with a bad
    // index below.
    EXPECT_EQ(form.field.GetSelectedIndex(), 0);
    // An index the list does not have: no item is selected and the selection is -1.
    EXPECT_EQ(form.field.SetCurSel(7), -1);
    EXPECT_EQ(form.field.GetSelectedIndex(), -1);
    EXPECT_TRUE(form.field.GetSelectedItems().empty());
    // Clearing with -1 leaves no selection (not item 0).
    form.field.SetCurSel(1);
    EXPECT_EQ(form.field.SetCurSel(-1), -1);
    EXPECT_TRUE(form.field.GetSelectedItems().empty());
    // Six calls give five lines. The failed search for "on" logs nothing, while both ways of
    // clearing are reported with index -1.
    EXPECT_EQ(form.recorder.log,
              (std::vector<std::string>{"3 300 2", "3 300 0", "3 300 -1", "3 300 1", "3 300 -1"}));
    EXPECT_FALSE(form.view.modified) << "selecting changes no data";
}

TEST(ListBoxFieldTest, DisabledListKeepsScrollingButIgnoresSelectionsAndRaisesNothing) {
    ListForm form;
    // Thirty items make the list longer than its window, so that there is something to scroll
    // while it is disabled.
    for (int i = 0; i < 30; ++i) form.field.AddItem(S(("item " + std::to_string(i)).c_str()));
    ASSERT_TRUE(listtest::AttachAndLoad(form.field, form.view));
    form.field.SetCurSel(1);
    form.recorder.log.clear();
    ASSERT_TRUE(listtest::ShowAndActivate(form.view));

    form.field.Disable();
    EXPECT_TRUE(form.list->isEnabled()) << "the window stays usable";
    EXPECT_FALSE(form.field.AreListEventsEnabled());
    // Here -1 means that the call was ignored, not that the selection was cleared; the field still
    // answers 1 afterwards.
    EXPECT_EQ(form.field.SelectItem(3, true), -1);
    EXPECT_EQ(form.field.SetCurSel(3), -1);
    EXPECT_EQ(form.field.GetSelectedIndex(), 1) << "the remembered selection stays";
    QTest::mouseClick(form.list->viewport(), Qt::LeftButton, Qt::NoModifier, listtest::ItemCentre(form.list, 4));
    QTest::mouseDClick(form.list->viewport(), Qt::LeftButton, Qt::NoModifier, listtest::ItemCentre(form.list, 4));
    EXPECT_EQ(form.field.GetSelectedIndex(), 1);
    EXPECT_TRUE(form.recorder.log.empty());
    // Scrolling goes straight to the widget, which was never disabled; only selecting and
    // reporting are switched off.
    form.list->scrollToBottom();
    EXPECT_GT(form.list->verticalScrollBar()->value(), 0);

    form.field.Enable(true);
    // Load puts the remembered selection back into the widget, whatever the clicks did to the
    // highlight meanwhile. As events are on again, it also reports that selection, which is the
    // single line expected below.
    form.field.Load();
    EXPECT_TRUE(form.list->item(1)->isSelected());
    EXPECT_EQ(form.recorder.log, std::vector<std::string>{"3 300 1"});
}

TEST(ListBoxFieldTest, EnablingBeforeAttachGivesWayToTheDialogControl) {
    for (bool controlEnabled : {true, false}) {
        SCOPED_TRACE(controlEnabled);
        ListForm form;
        form.list->setEnabled(controlEnabled);
        // The field is told the opposite of the control's state in both rounds, so a result that
        // matches the control can only have been taken from it at attach.
        form.field.Enable(!controlEnabled);
        form.field.AddItemData(S("a"), 1, true);
        ASSERT_TRUE(form.field.Attach(&form.view));
        EXPECT_EQ(form.field.AreListEventsEnabled(), controlEnabled);
        EXPECT_EQ(form.list->isEnabled(), controlEnabled);
        // The item was queued as selected, but a disabled list ignores selections during attach
        // too, so it is highlighted only in the enabled round.
        EXPECT_EQ(form.list->item(0)->isSelected(), controlEnabled);
    }
}

TEST(ListBoxFieldTest, MultipleSelectionSetsEachItemsState) {
    ListForm form(LBS_NOTIFY | LBS_EXTENDEDSEL);
    for (const char* text : {"a", "b", "c", "d"}) form.field.AddItem(S(text));
    ASSERT_TRUE(form.field.Attach(&form.view));
    // SelectItem changes just the item it is given: with 1 and 3 switched on, switching 1 off
    // leaves 3 selected.
    form.field.SelectItem(1, true);
    form.field.SelectItem(3, true);
    EXPECT_EQ(form.field.GetSelectedItems(), (std::vector<int>{1, 3}));
    form.field.SelectItem(1, false);
    EXPECT_EQ(form.field.GetSelectedItems(), std::vector<int>{3});
    EXPECT_TRUE(form.field.IsItemSelected(3));
    EXPECT_FALSE(form.field.IsItemSelected(1));
}

TEST(ListBoxFieldTest, WiderTextWidensTheHorizontalExtent) {
    ListForm form;
    ASSERT_TRUE(form.field.Attach(&form.view));
    const QFontMetrics metrics(form.list->font());
    form.field.AddItem(S("a somewhat longer text than the list is wide"));
    // The extent is the text's advance in the list's own font plus 3 pixels. Measuring with
    // another font would give a different number.
    const int wide = metrics.horizontalAdvance(QStringLiteral("a somewhat longer text than the list is wide")) + 3;
    EXPECT_EQ(form.field.GetHorizontalExtent(), wide);
    form.field.InsertItem(0, S("short"));
    EXPECT_EQ(form.field.GetHorizontalExtent(), wide) << "a narrower text leaves it";
}

// A list that scrolls sideways (the error log's) scrolls as far as its longest line, whatever
// line came first, and shows that line whole at the end.
TEST(ListBoxFieldTest, AListThatScrollsSidewaysReachesTheEndOfItsLongestLine) {
    const QString longLine = QStringLiteral("12:00:01 Unit 1: a message far longer than the list is wide, read to its end");
    // There is no sort style here, so the long line stays between the two short ones, at row 1,
    // which is the row measured at the end.
    ListForm form(WS_VSCROLL | WS_HSCROLL);
    ASSERT_TRUE(form.field.Attach(&form.view));
    form.view.dialog.show();
    form.field.AddItem(S("short"));
    form.field.AddItem(FromQString(longLine));
    form.field.AddItem(S("short again"));
    // Lets the list lay out its items first; the scroll range and the item rectangles are read
    // after that.
    QApplication::processEvents();
    const int needed = QFontMetrics(form.list->font()).horizontalAdvance(longLine);
    QScrollBar* bar = form.list->horizontalScrollBar();
    // The maximum is how far the view can move, so adding the visible width gives the rightmost
    // point that can be reached. A line of 500 pixels in a viewport of 200 needs a maximum of at
    // least 300.
    EXPECT_GE(bar->maximum() + form.list->viewport()->width(), needed) << "the scroll bar reaches the line's end";
    const QRect line = form.list->visualRect(form.list->model()->index(1, 0));
    EXPECT_GE(line.width(), needed) << "the line is laid out whole, not cut";
}

TEST(ListBoxFieldTest, ResetContentEmptiesPendingAndControlItems) {
    ListForm form;
    // The item is queued as selected so that the reset has a selection to forget; if it survived,
    // "y" would be selected after attach instead of -1.
    form.field.AddItemData(S("x"), 3, true);
    form.field.ResetContent();
    EXPECT_EQ(form.field.GetCount(), 0);
    form.field.AddItem(S("y"));
    ASSERT_TRUE(listtest::AttachAndLoad(form.field, form.view));
    EXPECT_EQ(form.list->count(), 1);
    EXPECT_EQ(form.field.GetSelectedIndex(), -1);
    form.field.SetCurSel(0);
    // Sets the flag by hand, so that the check at the end shows the reset clearing it.
    form.field.SetModified(true);
    form.field.ResetContent();
    EXPECT_EQ(form.list->count(), 0);
    EXPECT_EQ(form.field.GetSelectedIndex(), -1);
    EXPECT_FALSE(form.field.IsModified());
}

TEST(ListBoxFieldTest, MadeAtRunTimeWithTheDefaultStyle) {
    TestView view;
    // This constructor creates the list window itself, so the widget is fetched from the field
    // instead of being placed in the view beforehand.
    CVXListBoxField field(&view, QRect(5, 5, 100, 60), 0, 310);
    auto* list = qobject_cast<QListWidget*>(field.GetWindow());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(platform::StyleOf(list), CVXListBoxField::kDefaultStyle);
    EXPECT_TRUE(field.Attach(&view));
    EXPECT_TRUE(field.AreListEventsEnabled());
    // Both are added after attach, so the widget has to sort each one in as it arrives: "a" goes
    // in front of the "b" that is already there.
    field.AddItem(S("b"));
    field.AddItem(S("a"));
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("a")) << "the default style sorts";
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
