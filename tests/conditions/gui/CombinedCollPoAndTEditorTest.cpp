// The combined Po and temperature editor of the collected data on its real forms: the
// selection it opens on and writes back, the buttons it offers for the readings the block
// holds, entry-only mode, one recalculation per change, and the captions of the Po symbol.
#include "conditions/gui/GasCollPoAndTEditor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include "conditions/pot/PoEditorChoices.h"
#include "core/gui/QtText.h"
#include "core/text/Format.h"
#include "core/units/UnitTypes.h"
#include "platform/gui/ControlInfo.h"
#include "platform/gui/DialogTemplateInstance.h"
#include "platform/gui/WindowText.h"
#include "tests/conditions/gui/CollPoAndTEditorSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace collpot_editors;
using Editor = CGasCollPoAndTEditor;

class CombinedCollPoAndTEditorTest : public CCollPoAndTEditorTest {
protected:
    Editor* Open(bool entryOnly = false)
    {
        NewFrame();
        editor = new Editor(Editor::GetEditorTemplateId(*block), *block, frame, nullptr, CFileSpec(), entryOnly);
        EXPECT_TRUE(testgui::ShowActive(frame));
        return editor;
    }
    bool ButtonEnabled(int selection) const { return Enabled(*editor, 11710 + selection); }

    Editor* editor = nullptr;
};

// Opening shows the block's own choice and changes nothing (no change, no modified mark,
// no recalculation with another Po); only entry-only mode, where entered points cannot
// keep a measured Po, writes entered Po and temperature into the block. A choice without a
// button of its own on the form checks no button, and the label names what the block holds.
TEST_F(CombinedCollPoAndTEditorTest, OpensOnTheSelectionOfTheBlockAndChangesNothing)
{
    struct Case {
        std::vector<std::int32_t> flags;
        std::uint16_t poType, temperatureType;
        bool entryOnly;
        std::uint16_t selection, poTypeAfter, temperatureTypeAfter;
        bool held;
        const char* what;
    };
    const Case cases[] = {
        {{}, 0, 1, false, 2, 0, 1, false, "entered Po, temperature from Po"},
        {{}, 7, 0, false, 3, 7, 0, false, "Po from the temperature"},
        {{}, 5, 1, false, 8, 5, 1, true, "the wizard's method: Po for each point, temperature from Po"},
        {{}, 6, 1, false, 9, 6, 1, true, "measured and adjusted, temperature from Po"},
        {{}, 3, 1, false, 7, 3, 1, true, "port 3, temperature from Po"},
        {{}, 8, 0, false, 5, 8, 0, true, "measured over the source has no button, kept"},
        {{}, 8, 1, false, 5, 8, 1, true, "the same with a calculated temperature"},
        {{}, 2, 0, false, 10, 2, 0, true, "Psat with an entered temperature has no button, kept"},
        {{}, 1, 0, true, 5, 0, 0, false, "entry only: measured at intervals becomes entered"},
        {{1049}, 5, 0, false, 8, 5, 0, true, "flag 1049 has six buttons: selection 8 has none, kept"},
        {{}, 1, 0, false, 4, 1, 0, false, "intervals with an entered temperature on form 5216"},
        {{1032}, 1, 0, false, 4, 1, 0, false, "form 5030 keeps intervals with an entered temperature"},
    };
    for (const Case& c : cases) {
        MakeBlock(c.flags);
        SetOptions(c.poType, c.temperatureType);
        FillReadings();
        ResetCounts();
        Open(c.entryOnly);
        EXPECT_EQ(editor->GetSelection(), c.selection) << c.what;
        EXPECT_EQ(block->PoType, c.poTypeAfter) << c.what;
        EXPECT_EQ(block->temperatureType, c.temperatureTypeAfter) << c.what;
        const bool changed = c.poType != c.poTypeAfter || c.temperatureType != c.temperatureTypeAfter;
        EXPECT_EQ(changed, c.entryOnly) << c.what;
        EXPECT_EQ(collected.modifiedMarks, changed ? 1 : 0) << c.what;
        EXPECT_EQ(collected.recalculations, changed ? 1 : 0) << c.what;
        EXPECT_EQ(editor->IsModified(), changed) << c.what;
        const int first = c.flags == std::vector<std::int32_t>{1032} ? 11762 : 11710;
        int checked = 0;
        for (int id = first; id <= first + 9; ++id)
            checked += Checked(*editor, id) ? 1 : 0;
        EXPECT_EQ(checked, c.held ? 0 : 1) << c.what;
        QWidget* label = editor->GetDlgItem(po_editor::kHeldPairLabel);
        ASSERT_NE(label, nullptr) << c.what;
        EXPECT_EQ(label->isVisible(), c.held) << c.what;
        if (c.held) {
            EXPECT_EQ(qobject_cast<QLabel*>(label)->text(),
                      ToQString(po_editor::HeldPairCaption(c.temperatureType, c.poType)))
                << c.what;
        }
    }
}

TEST_F(CombinedCollPoAndTEditorTest, EachClickWritesBothOptionsAndRecalculatesOnce)
{
    FillReadings();
    Open();
    const struct {
        int selection;
        std::uint16_t poType, temperatureType;
    } clicks[] = {{3, 7, 0}, {0, 2, 1}, {9, 6, 0}, {1, 1, 1}, {5, 0, 0}};
    for (const auto& click : clicks) {
        ResetCounts();
        Click(*editor, 11710 + click.selection);
        EXPECT_EQ(editor->GetSelection(), click.selection);
        EXPECT_EQ(block->PoType, click.poType) << click.selection;
        EXPECT_EQ(block->temperatureType, click.temperatureType) << click.selection;
        EXPECT_EQ(collected.recalculations, 1) << click.selection;
        EXPECT_TRUE(Checked(*editor, 11710 + click.selection));
    }
    // Clicking the selection already made changes nothing and recalculates nothing.
    ResetCounts();
    Click(*editor, 11715);
    EXPECT_EQ(collected.recalculations, 0);
}

// The dialog edits the block in place; Cancel puts back what it found and reduces again.
TEST_F(CombinedCollPoAndTEditorTest, CancelPutsBackTheBlockAsTheDialogFoundIt)
{
    SetOptions(5, 1);
    FillReadings();
    Open();
    ASSERT_TRUE(editor->CanRevert()) << "Cancel is offered";
    Click(*editor, 11713);
    ASSERT_EQ(block->PoType, 7);
    ResetCounts();
    editor->RevertChanges();
    EXPECT_EQ(block->PoType, 5);
    EXPECT_EQ(block->temperatureType, 1);
    EXPECT_EQ(editor->GetSelection(), 8);
    EXPECT_EQ(collected.recalculations, 1);
}

TEST_F(CombinedCollPoAndTEditorTest, ACommittedValueRecalculatesOnce)
{
    Open();
    ResetCounts();
    Enter(*editor, 11741, "700", 11745);
    EXPECT_DOUBLE_EQ(block->enteredPo.GetValue(), 700.0);
    EXPECT_EQ(collected.recalculations, 1);
    Enter(*editor, 11745, "87.3", 11741);
    EXPECT_DOUBLE_EQ(block->enteredTemperature.GetValue(), 87.3);
    EXPECT_EQ(collected.recalculations, 2);
}

TEST_F(CombinedCollPoAndTEditorTest, AButtonIsEnabledOnlyWhenItsReadingsExist)
{
    Open();
    // Without readings only the entered and calculated-from-temperature choices remain.
    for (int k = 0; k <= 9; ++k)
        EXPECT_EQ(ButtonEnabled(k), k == 2 || k == 3 || k == 5) << k;
    EXPECT_FALSE(Enabled(*editor, 11721));

    block->measureIntervalTable.SetPoint(0, 755.0, 0);
    Open();
    EXPECT_TRUE(ButtonEnabled(1));
    EXPECT_TRUE(ButtonEnabled(4));
    EXPECT_FALSE(ButtonEnabled(8));

    FillReadings();
    Open();
    for (int k = 0; k <= 9; ++k)
        EXPECT_TRUE(ButtonEnabled(k)) << k;
}

TEST_F(CombinedCollPoAndTEditorTest, EntryOnlyOffersNoMeasuredChoice)
{
    FillReadings();
    Open(true);
    for (int k = 0; k <= 9; ++k)
        EXPECT_EQ(ButtonEnabled(k), k == 0 || k == 2 || k == 3 || k == 5) << k;
    auto* label = qobject_cast<QLabel*>(Control(*editor, 11725));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(FromQString(platform::GetWindowText(label)), CStr(u"E&ntered values only"));
}

TEST_F(CombinedCollPoAndTEditorTest, AnalyserFormOffersIntervalsOnlyWithAStartPo)
{
    MakeBlock({1032});
    Open();
    EXPECT_FALSE(Enabled(*editor, 11766));
    EXPECT_FALSE(Enabled(*editor, 11770));
    EXPECT_TRUE(Enabled(*editor, 11767));

    block->measureIntervalTable.SetPoint(0, 750.0, 0);
    Open();
    EXPECT_TRUE(Enabled(*editor, 11766));
    EXPECT_FALSE(Enabled(*editor, 11770));
    // The entered Po stays on view, enabled only for entered Po.
    EXPECT_TRUE(Enabled(*editor, 11741));
    Click(*editor, 11766);
    EXPECT_EQ(block->PoType, 1);
    EXPECT_FALSE(Enabled(*editor, 11741));
}

TEST_F(CombinedCollPoAndTEditorTest, EnteredValuesShowOnlyForTheirChoices)
{
    Open();
    const auto visible = [&](int id) { return Control(*editor, id) && Control(*editor, id)->isVisible(); };
    Click(*editor, 11712);  // entered Po, temperature from Po
    EXPECT_TRUE(visible(11741));
    EXPECT_FALSE(visible(11745));
    Click(*editor, 11713);  // Po from the entered temperature
    EXPECT_FALSE(visible(11741));
    EXPECT_TRUE(visible(11745));
    // The analysis conditions' interval and the other editor's buttons never show here.
    EXPECT_FALSE(visible(11748));
    EXPECT_FALSE(visible(12600));
}

TEST_F(CombinedCollPoAndTEditorTest, CaptionsNameTheActivePoSymbol)
{
    Open();
    const auto caption = [&](int id) {
        auto* label = qobject_cast<QLabel*>(Control(*editor, id));
        return label ? FromQString(label->text()) : CStr();
    };
    // The text set, with the marker of its letter.
    const auto captionText = [&](int id) { return FromQString(platform::GetWindowText(Control(*editor, id))); };
    for (std::uint16_t choice : {38, 39}) {
        GetBaseUnits().SetActiveChoice(GasPressureSym_T::Instance(), choice);
        const std::wstring symbol = CStr(choice == 38 ? 1177u : 1181u).ToWide();
        // Each caption carries its selection's letter (G, U).
        const std::string po = choice == 38 ? "Po" : "p°";
        EXPECT_EQ(captionText(11720).ToUtf8(), po + " calculated from Psat &gas, temperature from " + po) << choice;
        EXPECT_EQ(captionText(11723).ToUtf8(), po + " calc&ulated from the analysis temperature") << choice;
        EXPECT_EQ(caption(11742), CStr(choice == 38 ? 1177u : 1181u)) << choice;
        EXPECT_EQ(editor->GetTitle(), CStr(LoadFormat(6247) % symbol)) << choice;
    }
}

// The editor by keys: each option's letter chooses it (its caption is the label beside the
// button), and Tab reaches the options even where the block's pair has no button of its own
// and the first button is greyed (the wizard's method: p° for each point, temperature from p°,
// with only p° readings for each point): the first option offered takes the keyboard.
TEST_F(CombinedCollPoAndTEditorTest, TheOptionsTakeTheKeyboardByLetterAndByTab)
{
    block->measureEachTable.SetPoint(0, 760.0, 0);
    SetOptions(5, 1);
    Open();
    auto* instance = platform::DialogTemplateInstance::FromHost(editor->GetWnd());
    ASSERT_NE(instance, nullptr);
    ASSERT_FALSE(ButtonEnabled(0));
    // Tab from the view's leading stop enters the form at an option that is offered.
    QWidget* first = instance->GetNextTabItem(instance->GetDlgItem(2140));
    ASSERT_NE(first, nullptr);
    const int firstId = platform::ControlIdOf(first);
    EXPECT_GE(firstId, 11710);
    EXPECT_LE(firstId, 11719);
    EXPECT_TRUE(first->isEnabled());

    // Alt+E: p° measured for each point; Alt+U: p° calculated from the analysis temperature.
    EXPECT_TRUE(instance->ProcessMnemonic(QChar(u'E')));
    EXPECT_EQ(editor->GetSelection(), 8);
    EXPECT_EQ(block->PoType, 5);
    EXPECT_EQ(block->temperatureType, 0);
    EXPECT_TRUE(instance->ProcessMnemonic(QChar(u'U')));
    EXPECT_EQ(editor->GetSelection(), 3);
    EXPECT_EQ(block->PoType, 7);
    EXPECT_EQ(QApplication::focusWidget(), Control(*editor, 11713));
}

// The sample's holders lock the page only while an analysis runs on it (state 2): an analysed
// sample (state 1) and one of points entered by hand (state 4) keep their options offered, by
// the readings as ever.
TEST_F(CombinedCollPoAndTEditorTest, OnlyARunningAnalysisLocksTheOptions)
{
    struct Case {
        std::uint16_t state;
        bool offered;
    };
    for (const Case c : {Case{1, true}, Case{4, true}, Case{2, false}}) {
        SCOPED_TRACE(c.state);
        Open();
        editor->NotifySubEditors(c.state, true);
        EXPECT_EQ(Enabled(*editor, 11712), c.offered);
        EXPECT_EQ(Enabled(*editor, 11715), c.offered);
        EXPECT_FALSE(Enabled(*editor, 11718)) << "no readings for each point";
    }
}

TEST_F(CombinedCollPoAndTEditorTest, InterpolatesThePoReadingsInTime)
{
    PoTable table;
    EXPECT_EQ(Editor::InterpolatePoTable(table, 5.0), 0.0);
    table.SetPoint(0, 700.0, 10);
    table.SetPoint(1, 720.0, 20);
    table.SetPoint(2, 760.0, 40);
    const struct {
        double minute, po;
    } cases[] = {{0.0, 700.0}, {10.0, 700.0}, {15.0, 710.0}, {20.0, 720.0}, {25.0, 730.0}, {40.0, 760.0}, {90.0, 760.0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Editor::InterpolatePoTable(table, c.minute), c.po) << c.minute;
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
