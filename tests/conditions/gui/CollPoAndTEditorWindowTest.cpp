// The Po and temperature editors of the collected data in a sample's document window:
// opened in a child window (once per form), the separate one under flag 1044, nothing for
// a form that cannot be made, and the Psat table opened beside the editor once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/gui/CollPoAndTEditorOpener.h"
#include "conditions/gui/GasCollPoAndTEditor.h"
#include "conditions/gui/SeparateCollPoAndTEditor.h"
#include "conditions/pot/PoEditorChoices.h"
#include "isotherm/gui/AdsorptiveEditorRegistration.h"
#include "isotherm/gui/PSatTableEditor.h"
#include "platform/gui/ControlInfo.h"
#include "storage/gui/container/Container.h"
#include "tests/conditions/gui/CollPoAndTEditorSupport.h"
#include "ui/frames/MdiClient.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace collpot_editors;

// A sample whose document window shows one plain form.
class CSampleDocument : public CFlagSection {
public:
    using CFlagSection::CFlagSection;
    int CreateEditors(CContainer* container) override
    {
        new ::Editor(po_editor_form, container, nullptr);
        return 1;
    }
    static constexpr unsigned int po_editor_form = 5216;
};

class CollPoAndTEditorWindowTest : public CCollPoAndTEditorTest {
protected:
    CollPoAndTEditorWindowTest()
    {
        SetViewFrameMdiArea(&area);
        area.resize(1100, 800);
        testgui::ShowActive(&area);
    }
    ~CollPoAndTEditorWindowTest() override
    {
        for (QMdiSubWindow* sub : area.subWindowList())
            delete sub;
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        SetViewFrameMdiArea(nullptr);
    }
    // The sample's window with the block under the flags.
    CContainer* OpenSample(const std::vector<std::int32_t>& flags)
    {
        MakeBlock(flags);
        sample = std::make_unique<CSampleDocument>(flags);
        auto* window = new CContainer(sample.get(), false);
        EXPECT_TRUE(window->CreateFrame());
        return window;
    }
    bool Open(CContainer& window, unsigned int form = 0)
    {
        return OpenCollPoAndTEditor(*block, form ? form : CGasCollPoAndTEditor::GetEditorTemplateId(*block), window,
                                    nullptr, CFileSpec(), false);
    }
    static ::Editor* EditorOf(CContainer* child) { return child ? child->GetCurrentEditor() : nullptr; }

    QMdiArea area;
    std::unique_ptr<CSampleDocument> sample;
};

TEST_F(CollPoAndTEditorWindowTest, OpensOnceInAChildWindow)
{
    CContainer* window = OpenSample({});
    ASSERT_TRUE(Open(*window));
    ASSERT_EQ(window->GetChildCount(), 1);
    auto* editor = dynamic_cast<CGasCollPoAndTEditor*>(EditorOf(window->GetChild(0)));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetTemplateId(), 5216);
    EXPECT_EQ(window->GetChild(0)->GetCaption(), editor->GetTitle());
    // Asking again brings the open one forward.
    EXPECT_TRUE(Open(*window));
    EXPECT_EQ(window->GetChildCount(), 1);
}

// The editor's window opens with the keyboard on its options, not on its Cancel: on the
// wizard's pair (p° for each point, temperature from p°), which has no option of its own,
// with readings for each point only, so that the first option is greyed. Both forms.
TEST_F(CollPoAndTEditorWindowTest, TheWindowOpensWithTheKeyboardOnAnOfferedOption)
{
    struct Case {
        std::vector<std::int32_t> flags;
        int first, last;
    };
    for (const Case& c : {Case{{}, 11710, 11719}, Case{{1044}, 12600, 12606}}) {
        SCOPED_TRACE(c.first);
        CContainer* window = OpenSample(c.flags);
        block->measureEachTable.SetPoint(0, 760.0, 0);
        block->PoType = 5;
        block->temperatureType = 1;
        ASSERT_TRUE(Open(*window));
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        const int id = platform::ControlIdOf(focus);
        EXPECT_GE(id, c.first);
        EXPECT_LE(id, c.last);
        EXPECT_TRUE(focus->isEnabled());
        for (QMdiSubWindow* sub : area.subWindowList())
            delete sub;
        QApplication::processEvents();
    }
}

TEST_F(CollPoAndTEditorWindowTest, Flag1044OpensTheSeparateEditor)
{
    CContainer* window = OpenSample({1044});
    ASSERT_TRUE(Open(*window));
    ASSERT_EQ(window->GetChildCount(), 1);
    auto* editor = dynamic_cast<CSeparateCollPoAndTEditor*>(EditorOf(window->GetChild(0)));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetTemplateId(), 5510);
}

TEST_F(CollPoAndTEditorWindowTest, AFormThatCannotBeMadeOpensNothing)
{
    CContainer* window = OpenSample({});
    EXPECT_FALSE(Open(*window, 4));
    EXPECT_EQ(window->GetChildCount(), 0);
}

TEST_F(CollPoAndTEditorWindowTest, ThePsatTableOpensOnceBesideTheEditor)
{
    CContainer* window = OpenSample({});
    block->SetPsatPoint(0, 760.0, 0);
    SetOptions(2, 1);
    ASSERT_TRUE(Open(*window));
    CContainer* child = window->GetChild(0);
    auto* editor = dynamic_cast<CGasCollPoAndTEditor*>(EditorOf(child));
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(Control(*editor, 11754)->isVisible());
    for (int i = 0; i < 2; ++i)
        Click(*editor, 11754);
    ASSERT_EQ(child->GetChildCount(), 1);
    auto* table = dynamic_cast<PSatTableEditor*>(EditorOf(child->GetChild(0)));
    ASSERT_NE(table, nullptr);
    EXPECT_GE(child->FindChild(static_cast<int>(PSatTableEditor::kTemplateId)), 0);
}

}  // namespace

namespace {

using namespace collpot_editors;

// Under flag 7179 the Psat gas is edited in the section's own form. Until the condition
// blocks' adsorptive forms exist, the button opens nothing and leaves no empty window.
TEST_F(CollPoAndTEditorWindowTest, ThePsatGasButtonLeavesNoEmptyWindow)
{
    RegisterAdsorptiveEditors();
    CContainer* window = OpenSample({1044, 7179});
    CCollPsatAdsorptiveData gas(sample.get());
    block = std::make_unique<CGasCollPoAndT>(section.get(), &collected, &gas);
    block->SetPsatPoint(0, 760.0, 0);
    ASSERT_TRUE(Open(*window));
    CContainer* child = window->GetChild(0);
    auto* editor = dynamic_cast<CSeparateCollPoAndTEditor*>(EditorOf(child));
    ASSERT_NE(editor, nullptr);
    // A run without collected points leaves nothing for the Po check to refuse.
    editor->SetPointMinutesSource([] { return std::vector<double>(); });
    EXPECT_FALSE(Enabled(*editor, 12615));
    Click(*editor, 12604);
    ASSERT_EQ(editor->GetOption(), po_editor::eOptCalculateFromPsat);
    ASSERT_TRUE(Enabled(*editor, 12615));
    EXPECT_TRUE(Enabled(*editor, 11751));
    Click(*editor, 12615);
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(editor->GetPsatGasEditor(), nullptr);
    EXPECT_EQ(window->GetChild(0)->GetChild(0), nullptr);
    EXPECT_TRUE(Enabled(*editor, 11751));
    // The window goes before the gas section it edits.
    for (QMdiSubWindow* sub : area.subWindowList())
        delete sub;
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
