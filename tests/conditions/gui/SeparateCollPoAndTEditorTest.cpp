// The separate Po and temperature editor of the collected data on its real forms: the
// option it opens on, the buttons it offers, entry-only mode, the fall-backs with
// warnings 6254 and 6255 from a calculated Po or temperature not above 0, and one
// recalculation per change.
#include "conditions/gui/SeparateCollPoAndTEditor.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "conditions/gui/GasCollPoAndTEditor.h"
#include "conditions/pot/PoEditorChoices.h"
#include "core/gui/QtText.h"
#include "core/text/Format.h"
#include "core/units/UnitTypes.h"
#include "isotherm/models/PoFromPsat.h"
#include "isotherm/psat/PsatVsTDC.h"
#include "tests/conditions/gui/CollPoAndTEditorSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace collpot_editors;
using Editor = CSeparateCollPoAndTEditor;

// The button of option n has the id 12600 + n, so option 6 is control 12606. Option numbers are
// not the PoType stored in the block: option 4 stores 2, option 5 stores 7 and option 6 stores 0.
constexpr int kOption = 12600;

// The tests set up the block first and open the editor on it afterwards. Counters and shown
// messages add up across steps, so a test clears them just before the step it measures.
class SeparateCollPoAndTEditorTest : public CCollPoAndTEditorTest {
protected:
    // Gives each test a block to start from. A test that needs other flags calls MakeBlock again
    // before it opens the editor.
    SeparateCollPoAndTEditorTest() { MakeBlock({1044}); }

    // The form is chosen from the block as it stands now, so flags and options have to be set
    // before this call. The activation check is an EXPECT because the fatal ASSERT macros of
    // GoogleTest cannot be used in a function that returns a value.
    Editor* Open(bool entryOnly = false)
    {
        NewFrame();
        const unsigned int form = CGasCollPoAndTEditor::GetEditorTemplateId(*block);
        editor = new Editor(form, nullptr, *block, frame, CFileSpec(), entryOnly);
        EXPECT_TRUE(testgui::ShowActive(frame));
        return editor;
    }
    // Returns the options in ascending order, so a test can compare the whole list at once and
    // also catches a button that is enabled by mistake.
    std::vector<int> EnabledOptions() const
    {
        std::vector<int> options;
        for (int option = 0; option <= 7; ++option) {
            if (Enabled(*editor, kOption + option))
                options.push_back(option);
        }
        return options;
    }
    // Psat readings at 0, 10 and 20 minutes, the third one 0; nitrogen on both sides.
    void PsatReadingsFailingAtTheThird()
    {
        block->psatGasPsatVsT = CPsatVsTDC();
        block->SetAnalysisPsatVsT(&nitrogen);
        block->SetPsatPoint(0, 760.0, 0);
        block->SetPsatPoint(1, 770.0, 10);
        // The zero reading makes Po fail at 20 minutes, while the readings at 0 and 10 minutes are
        // still good.
        block->SetPsatPoint(2, 0.0, 20);
    }

    CPsatVsTDC nitrogen;
    Editor* editor = nullptr;
};

TEST_F(SeparateCollPoAndTEditorTest, OpensOnTheOptionOfTheBlock)
{
    // poType is what the block holds before opening. option and poTypeAfter are what the editor
    // must show and leave behind: type 3, for instance, opens as option 6 and is rewritten to 0,
    // while type 8 opens as option 3 and stays 8.
    struct Case {
        std::vector<std::int32_t> flags;
        std::uint16_t poType;
        bool entryOnly;
        std::uint16_t option, poTypeAfter;
        const char* what;
    };
    const Case cases[] = {
        {{1044}, 5, false, 0, 5, "measure each"},
        {{1044}, 8, false, 3, 8, "measure over source"},
        {{1044}, 3, false, 6, 0, "port 3 has no button: entered"},
        {{1044}, 1, false, 7, 1, "intervals keep their option on a form without their button"},
        {{1044, 1049}, 1, false, 7, 1, "intervals with their button"},
        {{1044}, 7, true, 5, 7, "entry only keeps Po from the temperature"},
        {{1044}, 4, true, 6, 0, "entry only: a measured option becomes entered"},
    };
    for (const Case& c : cases) {
        // A new block for each case keeps a PoType rewritten by the case before from leaking into
        // this one.
        MakeBlock(c.flags);
        FillReadings();
        SetOptions(c.poType, 0);
        // Reset after the setup, so that the counts below come from opening alone.
        ResetCounts();
        Open(c.entryOnly);
        EXPECT_EQ(editor->GetOption(), c.option) << c.what;
        EXPECT_EQ(block->PoType, c.poTypeAfter) << c.what;
        // Opening marks the data as modified only if it had to replace the stored type: one mark
        // for 3 to 0 and for 4 to 0, none in the other cases.
        EXPECT_EQ(collected.modifiedMarks, c.poType != c.poTypeAfter ? 1 : 0) << c.what;
        EXPECT_EQ(editor->IsModified(), c.poType != c.poTypeAfter) << c.what;
        EXPECT_EQ(collected.recalculations, 1) << c.what;
    }
}

TEST_F(SeparateCollPoAndTEditorTest, ButtonsFollowTheReadingsAndEntryOnlyLeavesTheEnteredOptions)
{
    Open();
    // Without readings nothing measured can be chosen, which leaves Po from the temperature (5)
    // and entered Po (6).
    EXPECT_EQ(EnabledOptions(), (std::vector<int>{5, 6}));
    FillReadings();
    Open();
    EXPECT_EQ(EnabledOptions(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    // Here the mode is switched on an editor that is already open, where the table above passes it
    // to the constructor.
    editor->SetEntryOnly(true);
    EXPECT_EQ(EnabledOptions(), (std::vector<int>{5, 6}));
    // Without readings, the option the block holds stays enabled.
    MakeBlock({1044});
    // Type 8 is option 3, so 3 joins 5 and 6 although the new block has no readings.
    SetOptions(8, 0);
    Open();
    EXPECT_EQ(EnabledOptions(), (std::vector<int>{3, 5, 6}));
}

TEST_F(SeparateCollPoAndTEditorTest, PoFromTheTemperatureForcesAnEnteredTemperature)
{
    // Temperature type 1 is button 12611 and type 0 is button 12610. The temperature box 11745 can
    // be edited only with type 0.
    SetOptions(0, 1);
    Open();
    EXPECT_TRUE(Checked(*editor, 12611));
    EXPECT_FALSE(Enabled(*editor, 11745));
    ResetCounts();
    Click(*editor, kOption + 5);
    EXPECT_EQ(block->PoType, 7);
    EXPECT_EQ(block->temperatureType, 0);
    EXPECT_TRUE(Checked(*editor, 12610));
    EXPECT_FALSE(Enabled(*editor, 12611));
    EXPECT_TRUE(Enabled(*editor, 11745));
    // The click changes both the Po type and the temperature type, yet the data is recalculated
    // once, not once per change.
    EXPECT_EQ(collected.recalculations, 1);
    Click(*editor, kOption + 6);
    EXPECT_EQ(block->PoType, 0);
    EXPECT_TRUE(Enabled(*editor, 12611));
    // The counter was not reset in between, so 2 means one more recalculation for the second
    // click.
    EXPECT_EQ(collected.recalculations, 2);
}

TEST_F(SeparateCollPoAndTEditorTest, APsatPoNotAbove0FallsBackToEnteredWithOneWarning)
{
    PsatReadingsFailingAtTheThird();
    Open();
    ResetCounts();
    // Drops whatever opening has shown, so the single message counted below belongs to the click.
    TakeShown();
    Click(*editor, kOption + 4);
    EXPECT_EQ(editor->GetOption(), 6);
    EXPECT_EQ(block->PoType, 0);
    EXPECT_TRUE(Checked(*editor, kOption + 6));
    EXPECT_EQ(collected.recalculations, 1);
    const std::vector<std::string> shown = TakeShown();
    ASSERT_EQ(shown.size(), 1u);
    // The warning quotes the temperature at the failing point, which is raw 0 for the zero
    // reading. Formatting it through DBathTemp keeps the expected text in step with the active
    // unit.
    DBathTemp atFailure;
    atFailure.SetRawValue(0.0);
    const std::wstring symbol = PoUnitLabel().ToWide();
    EXPECT_EQ(shown[0], CStr(LoadFormat(6254) % symbol % CStr(atFailure.GetText()).Trim().ToWide() %
                             atFailure.GetUnitText().ToWide())
                            .ToUtf8());

    // Readings that give Po everywhere keep the option.
    block->SetPsatPoint(2, 765.0, 20);
    // The third reading was replaced while the editor stayed open, so this click must check the
    // block's present readings and not an earlier result.
    Click(*editor, kOption + 4);
    EXPECT_EQ(block->PoType, 2);
    EXPECT_TRUE(TakeShown().empty());
}

TEST_F(SeparateCollPoAndTEditorTest, TheCollectedPointsAreTheTimesChecked)
{
    PsatReadingsFailingAtTheThird();
    Open();
    // Points up to 15 minutes lie before the failing reading: Po holds there.
    editor->SetPointMinutesSource([] { return std::vector<double>{0.0, 5.0, 9.5}; });
    // The same readings made this click fall back in the test above. The last point is now at 9.5
    // minutes, so the zero reading at 20 is never reached.
    Click(*editor, kOption + 4);
    EXPECT_EQ(block->PoType, 2);
    EXPECT_TRUE(TakeShown().empty());
}

TEST_F(SeparateCollPoAndTEditorTest, ATemperatureNotAbove0FallsBackToEnteredWithWarning6255)
{
    // A curve without pairs cannot turn a Po into a temperature, which makes the calculated
    // temperature fail.
    const CPsatVsT noPairs;
    block->SetAnalysisPsatVsT(&noPairs);
    Open();
    TakeShown();
    ResetCounts();
    Click(*editor, 12611);
    EXPECT_EQ(block->temperatureType, 0);
    EXPECT_TRUE(Checked(*editor, 12610));
    EXPECT_EQ(collected.recalculations, 1);
    const std::vector<std::string> shown = TakeShown();
    ASSERT_EQ(shown.size(), 1u);
    // Warning 6255 quotes the Po whose temperature failed, here the entered one, with its unit.
    DPoPress po;
    po.SetRawValue(block->enteredPo.GetValue());
    EXPECT_EQ(shown[0], CStr(LoadFormat(6255) % po.FormatWithUnits().ToWide()).ToUtf8());
}

TEST_F(SeparateCollPoAndTEditorTest, WithBothFailingOnlyThePsatWarningIsShown)
{
    PsatReadingsFailingAtTheThird();
    const CPsatVsT noPairs;
    block->SetAnalysisPsatVsT(&noPairs);
    // Both failing choices are stored before opening, so the fall-back happens in Open and not on
    // a click.
    SetOptions(2, 1);
    // The analysis gas gives no Po at all: the first point fails, at the temperature
    // the Psat gas's first reading gives.
    const auto model = std::dynamic_pointer_cast<CPoFromPsat>(block->GetPoModel());
    ASSERT_TRUE(model);
    DBathTemp atFailure;
    atFailure.SetRawValue(model->GetTemperatureAtTime(0));
    // Makes sure that the expected text holds a real temperature, so this case differs from the
    // zero reading's warning.
    EXPECT_GT(atFailure.GetValue(), 70.0);
    TakeShown();
    Open();
    const std::vector<std::string> shown = TakeShown();
    ASSERT_EQ(shown.size(), 1u);
    const std::wstring symbol = PoUnitLabel().ToWide();
    EXPECT_EQ(shown[0], CStr(LoadFormat(6254) % symbol % CStr(atFailure.GetText()).Trim().ToWide() %
                             atFailure.GetUnitText().ToWide())
                            .ToUtf8());
    EXPECT_EQ(block->PoType, 0);
    // Only Po falls back. The temperature keeps type 1 although its curve is empty, which is why
    // warning 6255 does not appear.
    EXPECT_EQ(block->temperatureType, 1);
}

TEST_F(SeparateCollPoAndTEditorTest, ACommittedValueRecalculatesOnce)
{
    Open();
    ResetCounts();
    // One committed entry must reach enteredPo and cause exactly one recalculation.
    Enter(*editor, 11741, "700", 11745);
    EXPECT_DOUBLE_EQ(block->enteredPo.GetValue(), 700.0);
    EXPECT_EQ(collected.recalculations, 1);
}

TEST_F(SeparateCollPoAndTEditorTest, TextsNameTheActivePoSymbol)
{
    Open();
    // Yields an empty text if the control is missing or is no button, so the first check fails
    // instead of reading through a null pointer.
    const auto text = [&](int id) {
        auto* button = qobject_cast<QAbstractButton*>(Control(*editor, id));
        return button ? FromQString(button->text()) : CStr();
    };
    // The editor stays open while the choice changes, so its button texts must follow by
    // themselves: choice 38 goes with text 1177 and choice 39 with text 1181.
    GetBaseUnits().SetActiveChoice(GasPressureSym_T::Instance(), 38);
    EXPECT_NE(text(kOption + 6).Find(CStr(1177u)), -1);
    EXPECT_EQ(text(kOption + 6).Find(CStr(1181u)), -1);
    GetBaseUnits().SetActiveChoice(GasPressureSym_T::Instance(), 39);
    EXPECT_NE(text(kOption + 6).Find(CStr(1181u)), -1);
    EXPECT_EQ(editor->GetTitle(), po_editor::PoEditorTitle());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
