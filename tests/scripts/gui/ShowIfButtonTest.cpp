// The show-if button on a report item's dialog: disabled for a kind without condition
// items; otherwise it edits the item's set in the conditional start's dialog, which
// lends its own set for the time and gets it back.
#include "scripts/editing/ControlSteps.h"
#include "scripts/editing/ShowIf.h"
#include "scripts/gui/ShowIfButton.h"
#include "tests/scripts/gui/ScriptGuiTestSupport.h"
#include "ui/dialogs/VXFormDialog.h"

namespace VESTRA_TEST_FILE {

using namespace scriptgui;

namespace {

class ShowIfButtonTest : public ScriptGuiTest {
protected:
    // A dialog with the button, open modeless; the item's set is the owner's.
    std::unique_ptr<CVXFormDialog> Open(CScrShowIfBase& item)
    {
        auto dialog = std::make_unique<CVXFormDialog>(nullptr, layout.dialog);
        dialog->AddField(std::make_unique<CScrShowIfButton>(item, *dialog));
        EXPECT_TRUE(dialog->CreateModeless(nullptr));
        dialog->SetModeless(false);
        return dialog;
    }

    testgui::TestTemplate layout = [] {
        testgui::TestTemplate dialog(120, 40);
        dialog.Add("Button", CScrShowIfButton::kControlId, u"Show if...", {7, 7, 60, 14}, res::style::WS_TABSTOP);
        return dialog;
    }();
};

}  // namespace

TEST_F(ShowIfButtonTest, AKindWithoutConditionItemsDisablesTheButton)
{
    CScrShowIfBase degas(kDegasStationKind);
    ASSERT_TRUE(degas.GetShowIf().conditions.empty());
    auto dialog = Open(degas);
    EXPECT_FALSE(Button(dialog->GetWnd(), CScrShowIfButton::kControlId)->isEnabled());
    CScrShowIfBase analyser(kAnalyserKind);
    auto second = Open(analyser);
    EXPECT_TRUE(Button(second->GetWnd(), CScrShowIfButton::kControlId)->isEnabled());
    dialog->DestroyWindow();
    second->DestroyWindow();
}

TEST_F(ShowIfButtonTest, TheIfStartsDialogEditsTheItemsSetAndKeepsItsOwn)
{
    auto* ifStart = dynamic_cast<CScrAnlDoIfStart*>(GetInstrumentFileNames(kAnalyserKind).FindActiveObject());
    ASSERT_NE(ifStart, nullptr);
    const std::vector<std::int32_t> lent = ifStart->GetShowIf().conditions;
    CScrShowIfBase item(kAnalyserKind);
    item.GetShowIf().always = 0;
    item.GetShowIf().conditions[2] = CScrShowIfData::kClear;
    auto dialog = Open(item);
    struct Case {
        int button;  // clicked in the conditions dialog
        bool confirm;
        std::int32_t item0;
    };
    for (const Case c : {Case{1364 + 1, false, CScrShowIfData::kDontCare}, Case{1364, true, CScrShowIfData::kSet}}) {
        ModalQueue modals({[c](QWidget* conditions) {
            // The item's set is the one shown.
            EXPECT_FALSE(Button(conditions, 1362)->isChecked());
            EXPECT_TRUE(Button(conditions, 1364 + 4 * 2 + 1)->isChecked());
            Click(conditions, c.button);
            c.confirm ? PressOk(conditions) : PressCancel(conditions);
        }});
        Click(dialog->GetWnd(), CScrShowIfButton::kControlId);
        EXPECT_TRUE(modals.AllRan());
        EXPECT_EQ(item.GetShowIf().conditions[0], c.item0) << c.button;
        EXPECT_EQ(item.GetShowIf().conditions[2], CScrShowIfData::kClear);
        EXPECT_EQ(ifStart->GetShowIf().conditions, lent);
    }
    dialog->DestroyWindow();
}

}  // namespace VESTRA_TEST_FILE
