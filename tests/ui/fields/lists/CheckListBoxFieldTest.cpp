// Check-list fields with real widgets: the program's selection sets check marks, the
// user's toggling commits and raises kind 7, selection and double click raise 3 and 5.
#include <gtest/gtest.h>

#include <QStyle>
#include <QStyleOptionViewItem>

#include "platform/gui/ControlInfo.h"
#include "tests/ui/fields/lists/ListForm.h"
#include "ui/fields/lists/VXCheckListBoxField.h"

namespace VESTRA_TEST_FILE {

namespace {

using listtest::Recorder;
using testui::TestView;
using namespace res::style;

// Shows up as the second number in the recorder's lines: "7 500 2" is kind 7 from control 500 for
// item 2.
constexpr int kCheckListId = 500;

CStr S(const char* text) { return CStr::FromUtf8(text); }

struct CheckListForm {
    // The items are added before the field is attached, so it must hold them until the list widget
    // is there to take them.
    CheckListForm() {
        list = listtest::AddList(view, kCheckListId, LBS_NOTIFY | WS_TABSTOP);
        recorder.Watch(field, kCheckListId);
        for (const char* text : {"BET", "Langmuir", "t-plot"}) field.AddItem(S(text));
    }
    // Declared first and so destroyed last: the field and the recorder are gone before the view
    // and its widgets.
    TestView view;
    QListWidget* list = nullptr;
    CVXCheckListBoxField field{kCheckListId};
    Recorder recorder;
};

TEST(CheckListBoxFieldTest, AttachGivesEveryItemAMarkAndSelectingByProgramSetsMarks) {
    CheckListForm form;
    // The fourth item, index 3, is added as selected, which for a check list means marked.
    form.field.AddItemData(S("DR"), 5, true);
    ASSERT_TRUE(listtest::AttachAndLoad(form.field, form.view));
    const std::uint32_t style = platform::StyleOf(form.list);
    // The list was made without these two styles; attaching adds them.
    EXPECT_EQ(style & (LBS_OWNERDRAWFIXED | LBS_HASSTRINGS), LBS_OWNERDRAWFIXED | LBS_HASSTRINGS);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(form.list->item(i)->flags() & Qt::ItemIsUserCheckable) << i;
    EXPECT_TRUE(form.field.IsItemChecked(3)) << "an item added selected is checked";
    EXPECT_FALSE(form.field.IsItemChecked(0));

    // The case is ignored but the whole text must match, so "langmuir" finds item 1 and "Lang"
    // finds nothing.
    EXPECT_EQ(form.field.SelectString(S("langmuir")), 1);
    EXPECT_TRUE(form.field.IsItemChecked(1));
    EXPECT_EQ(form.field.SelectString(S("Lang")), -1);
    form.field.SelectItem(1, false);
    EXPECT_FALSE(form.field.IsItemChecked(1));
    // The items are 0 to 3; an index past them gives -1.
    EXPECT_EQ(form.field.SelectItem(9, true), -1);
    EXPECT_TRUE(form.recorder.log.empty()) << "marks set by the program raise nothing";
}

TEST(CheckListBoxFieldTest, ToggledMarkCommitsAndRaisesKindSevenWithTheToggledItem) {
    CheckListForm form;
    ASSERT_TRUE(listtest::AttachAndLoad(form.field, form.view));
    ASSERT_TRUE(listtest::ShowAndActivate(form.view));

    // Space on the caret item toggles its mark.
    form.list->setFocus();
    // The caret lands on item 1, which raises the kind 3 that opens the log; the space then
    // toggles that item.
    QTest::keyClick(form.list, Qt::Key_Down);
    QTest::keyClick(form.list, Qt::Key_Space);
    EXPECT_TRUE(form.field.IsItemChecked(1));
    EXPECT_EQ(form.field.GetSelectedIndex(), 1);
    EXPECT_TRUE(form.view.modified);

    // A click on the mark of item 2 toggles that item's mark, wherever the caret is.
    form.view.modified = false;
    // The place of the mark depends on the widget style, so the style is asked for it. The option
    // needs the item's rectangle and the check indicator feature for the answer to fit this row.
    QStyleOptionViewItem option;
    option.initFrom(form.list);
    option.rect = form.list->visualItemRect(form.list->item(2));
    option.features = QStyleOptionViewItem::HasCheckIndicator;
    const QRect mark = form.list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, form.list);
    QTest::mouseClick(form.list->viewport(), Qt::LeftButton, Qt::NoModifier, mark.center());
    EXPECT_TRUE(form.field.IsItemChecked(2));
    EXPECT_EQ(form.field.GetSelectedIndex(), 2);
    EXPECT_TRUE(form.view.modified);

    // The centre of the item is away from its mark, so the click selects and toggles nothing.
    QTest::mouseClick(form.list->viewport(), Qt::LeftButton, Qt::NoModifier, listtest::ItemCentre(form.list, 0));
    QTest::mouseDClick(form.list->viewport(), Qt::LeftButton, Qt::NoModifier, listtest::ItemCentre(form.list, 0));
    // The click on the mark raises kind 7 with no kind 3 of its own, though item 2 is the selected
    // one afterwards. The double click on item 0, already selected, adds just kind 5.
    EXPECT_EQ(form.recorder.log,
              (std::vector<std::string>{"3 500 1", "7 500 1", "7 500 2", "3 500 0", "5 500 0"}));
}

TEST(CheckListBoxFieldTest, ProgramSelectionRaisesKindThreeAndLeavesTheViewUnmodified) {
    CheckListForm form;
    ASSERT_TRUE(listtest::AttachAndLoad(form.field, form.view));
    EXPECT_EQ(form.field.SetCurSel(2), 2);
    EXPECT_TRUE(form.list->item(2)->isSelected());
    EXPECT_FALSE(form.field.IsItemChecked(2)) << "selecting is not checking";
    // The items are 0 to 2, so 8 clears the selection, and that change is raised too, with -1 as
    // the item.
    EXPECT_EQ(form.field.SetCurSel(8), -1);
    EXPECT_EQ(form.field.GetSelectedIndex(), -1);
    EXPECT_EQ(form.recorder.log, (std::vector<std::string>{"3 500 2", "3 500 -1"}));
    EXPECT_FALSE(form.view.modified) << "only a mark is data";
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
