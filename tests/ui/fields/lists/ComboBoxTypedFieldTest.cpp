// The typed combo field with real widgets: at attach a preset item forces its value (the
// last one winning) and otherwise the item standing for the member's value is shown; the
// user's choice stores the item's value when the items carry values and the item's index
// when they do not; without a selection nothing is stored.
#include <gtest/gtest.h>

#include <vector>

#include "tests/ui/fields/lists/ListForm.h"
#include "ui/fields/lists/VXComboBoxTypedField.h"

namespace VESTRA_TEST_FILE {

namespace {

using testui::TestView;

constexpr int kComboId = 410;

struct SItem {
    int value;  // -1: an item without a value
    bool preset;
};

struct TypedForm {
    TypedForm(const std::vector<SItem>& items, int initial) : member(initial)
    {
        combo = listtest::AddCombo(view, kComboId, res::style::CBS_DROPDOWNLIST | res::style::WS_TABSTOP);
        int n = 0;
        for (const SItem& item : items) {
            const CStr text = CStr::FromUtf8("item " + std::to_string(n++));
            if (item.value < 0)
                field.AddItem(text);
            else
                field.AddItemData(text, static_cast<std::uint32_t>(item.value), item.preset);
        }
    }
    TestView view;
    QComboBox* combo = nullptr;
    int member;
    CVXComboBoxTypedField<int> field{kComboId, &member};
};

}  // namespace

TEST(ComboBoxTypedFieldTest, AttachLetsAPresetItemForceItsValueAndShowsTheItemOfTheValue)
{
    struct Case {
        const char* name;
        std::vector<SItem> items;
        int before;
        int after;
        int shown;
    };
    const std::vector<Case> cases = {
        {"a preset item forces its value", {{10, false}, {20, true}, {30, false}}, 30, 20, 1},
        {"the last preset item wins", {{10, true}, {20, false}, {30, true}}, 20, 30, 2},
        {"the item of the stored value is shown", {{10, false}, {20, false}, {30, false}}, 20, 20, 1},
        {"a value no item carries shows none", {{10, false}, {20, false}}, 99, 99, -1},
        {"items without values stand for their index", {{-1, false}, {-1, false}, {-1, false}}, 2, 2, 2},
        {"an index the list does not have shows none", {{-1, false}, {-1, false}}, 5, 5, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TypedForm form(c.items, c.before);
        ASSERT_TRUE(listtest::AttachAndLoad(form.field, form.view));
        EXPECT_EQ(form.member, c.after);
        EXPECT_EQ(form.field.GetSelectedIndex(), c.shown);
        EXPECT_EQ(form.combo->currentIndex(), c.shown);
    }
}

TEST(ComboBoxTypedFieldTest, TheUsersChoiceStoresTheValueOrTheIndex)
{
    struct Case {
        const char* name;
        std::vector<SItem> items;
        int stored;  // after the user moves from the first item to the second
    };
    const std::vector<Case> cases = {
        {"items with values store the value", {{10, true}, {20, false}, {30, false}}, 20},
        {"items without values store the index", {{-1, false}, {-1, false}, {-1, false}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TypedForm form(c.items, c.items[0].value < 0 ? 0 : c.items[0].value);
        form.field.SetCommitOnSelect(true);
        ASSERT_TRUE(listtest::AttachAndLoad(form.field, form.view));
        ASSERT_EQ(form.combo->currentIndex(), 0);
        ASSERT_TRUE(listtest::ShowAndActivate(form.view));
        form.combo->setFocus();
        QTest::keyClick(form.combo, Qt::Key_Down);
        EXPECT_EQ(form.member, c.stored);
        EXPECT_TRUE(form.view.modified);
    }
}

TEST(ComboBoxTypedFieldTest, WithoutASelectionNothingIsStored)
{
    TypedForm form({{10, false}, {20, false}}, 99);
    ASSERT_TRUE(listtest::AttachAndLoad(form.field, form.view));
    ASSERT_EQ(form.field.GetSelectedIndex(), -1);
    form.field.SetModified(true);
    EXPECT_FALSE(form.field.Commit());
    EXPECT_EQ(form.member, 99);
    EXPECT_FALSE(form.field.Commit()) << "nothing changed since";
    EXPECT_EQ(form.member, 99);
}

}  // namespace VESTRA_TEST_FILE
