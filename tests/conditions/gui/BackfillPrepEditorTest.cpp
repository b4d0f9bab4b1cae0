// The end-of-analysis backfill page (its question, its gas names from the parameter folder,
// every adsorptive file's after a No to building the folder's cache) and the preparation page
// (its evacuation switch, capabilities and heating mantle).
#include "conditions/gui/GasAdsAnalysisBackfEditor.h"
#include "conditions/gui/GasAdsAnalysisPrepEditor.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <algorithm>
#include <string>
#include <vector>

#include "conditions/dosing/GasAdsAnalysisBackf.h"
#include "conditions/prep/GasAdsAnalysisPrep.h"
#include "core/gui/QtText.h"
#include "platform/gui/grid/GridCtrl.h"
#include "sample/degas/gui/DegasTableEditor.h"
#include "storage/subset/SubsetFile.h"
#include "tests/conditions/gui/ConditionEditorsSupport.h"
#include "tests/storage/gui/selector/SelectorTestSupport.h"
#include "ui/fields/lists/VXComboBoxField.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace condition_pages;

// Each Open builds a new page over the same block, so whatever a test stored or clicked before a
// second Open carries over into the new page.
class BackfillEditorTest : public condition_editors::CEditorTest {
protected:
    // The page edits the block: the frame that owns the page goes first.
    ~BackfillEditorTest() override
    {
        // The body of this destructor runs before the member block is destroyed. Left to the base
        // class, the deletion would come after that, and the page would outlive the block it
        // refers to.
        delete frame;
        frame = nullptr;
    }
    CGasAdsAnalysisBackfEditor* Open(std::initializer_list<int> flags = {})
    {
        NewFrame();
        page = new CGasAdsAnalysisBackfEditor(CGasAdsAnalysisBackfEditor::kTemplate, block, Flags(flags), frame,
                                              nullptr, CFileSpec());
        // EXPECT rather than ASSERT, because a fatal gtest assertion returns without a value and
        // would not compile in a function that returns the page.
        EXPECT_TRUE(testgui::ShowActive(frame));
        return page;
    }
    // Reads the rows of the Qt combo behind the field. If the control is missing or is no combo,
    // the list comes back empty, so the caller's size check fails instead of a null pointer being
    // followed.
    QStringList Names() const
    {
        QStringList names;
        auto* combo = qobject_cast<QComboBox*>(Control(*page, CGasAdsAnalysisBackfEditor::kGasNames));
        for (int i = 0; combo && i < combo->count(); ++i)
            names << combo->itemText(i);
        return names;
    }

    CGasAdsAnalysisBackf block{nullptr, nullptr};
    CGasAdsAnalysisBackfEditor* page = nullptr;
};

// Three clicks go through both directions of the switch: 1 stays 1 after No, with the box ticked
// again; 1 becomes 0 after Yes; 0 becomes 1 with no question.
TEST_F(BackfillEditorTest, TurningTheBackfillOffAsksAndNoKeepsItOn)
{
    block.BackfillOn = 1;
    Open();
    shown->answers = {CLogMessage::No};
    Click(*page, CGasAdsAnalysisBackfEditor::kBackfillSwitch);
    EXPECT_TRUE(Showed(CGasAdsAnalysisBackfEditor::kTurnOffQuestion));
    EXPECT_EQ(block.BackfillOn, 1);
    EXPECT_TRUE(Checked(*page, CGasAdsAnalysisBackfEditor::kBackfillSwitch));
    shown->answers = {CLogMessage::Yes};
    Click(*page, CGasAdsAnalysisBackfEditor::kBackfillSwitch);
    EXPECT_EQ(block.BackfillOn, 0);
    // Forgets the question of the two clicks before, so that the empty check at the end speaks for
    // the last click alone.
    shown->texts.clear();
    Click(*page, CGasAdsAnalysisBackfEditor::kBackfillSwitch);
    EXPECT_EQ(block.BackfillOn, 1);
    EXPECT_TRUE(shown->texts.empty()) << "turning it on asks nothing";
}

TEST_F(BackfillEditorTest, TheGasListStartsWithHeliumAndTheStoredNameAndSelectsIt)
{
    block.BackfillGasName = CStr(u"N2");
    Open();
    // The length is only bounded from below, as the parameter folder may add names after the first
    // two. The check is fatal because at(1) on a shorter list is out of range.
    ASSERT_GE(Names().size(), 2);
    EXPECT_EQ(Names().at(0), "He");
    EXPECT_EQ(Names().at(1), "N2");
    EXPECT_EQ(page->GetGasNameCombo()->GetSelectedIndex(), 1);

    // A stored name equal to the fixed first entry must not be listed a second time.
    block.BackfillGasName = CStr(u"He");
    Open();
    EXPECT_EQ(Names().count("He"), 1);
    // The row is set in code and the handler then called directly, so the check covers how the
    // handler turns row 0 into the block's name, without a user's click.
    page->GetGasNameCombo()->SetCurSel(0);
    page->OnGasSelected(nullptr);
    EXPECT_EQ(block.BackfillGasName, CStr(u"He"));
}

TEST_F(BackfillEditorTest, UntickingTheGasSwitchDisablesItsLabel)
{
    block.BackfillGasOn = 1;
    Open();
    EXPECT_TRUE(Enabled(*page, CGasAdsAnalysisBackfEditor::kGasLabel));
    Click(*page, CGasAdsAnalysisBackfEditor::kGasSwitch);
    EXPECT_EQ(block.BackfillGasOn, 0);
    EXPECT_FALSE(Enabled(*page, CGasAdsAnalysisBackfEditor::kGasLabel));
}

// Works over one block like the backfill fixture, and can also open the page under a lock state.
class PrepEditorTest : public condition_editors::CEditorTest {
protected:
    // The page edits the block: the frame that owns the page goes first.
    ~PrepEditorTest() override
    {
        delete frame;
        frame = nullptr;
    }
    // State 0 opens the page without a hub and with an empty file spec, so no lock reaches it.
    // With any other state the lock is set before the page is built, and the page gets the hub and
    // file it belongs to.
    CGasAdsAnalysisPrepEditor* Open(std::initializer_list<int> flags, std::uint16_t state = 0)
    {
        NewFrame();
        if (state)
            LockWith(state);
        // The same options choose the form and go to the page, so the controls on the form match
        // the fields the page makes for them.
        const CSubsetOptions options = Flags(flags);
        page = new CGasAdsAnalysisPrepEditor(CGasAdsAnalysisPrepEditor::TemplateFor(options), block, options, frame,
                                             state ? &hub : nullptr, state ? file : CFileSpec());
        EXPECT_TRUE(testgui::ShowActive(frame));
        return page;
    }

    CGasAdsAnalysisPrep block{nullptr, nullptr};
    CGasAdsAnalysisPrepEditor* page = nullptr;
};

// The flag is inverted: EvacRateOff is 1 when the rate and pressure fields are disabled.
TEST_F(PrepEditorTest, TheEvacuationSwitchGovernsRateAndPressureButNotTime)
{
    Open({1041, 1040});
    for (int id : {11672, 11675, 11601})
        EXPECT_TRUE(Enabled(*page, id)) << id;
    Click(*page, CGasAdsAnalysisPrepEditor::kEvacRateOff);
    EXPECT_EQ(block.EvacRateOff, 1);
    EXPECT_FALSE(Enabled(*page, 11672));
    EXPECT_FALSE(Enabled(*page, 11675));
    EXPECT_TRUE(Enabled(*page, 11601));
}

// Two kinds of absence are told apart: FindField gives null for a field the page never made, while
// a field that exists may still have a hidden control.
TEST_F(PrepEditorTest, CapabilitiesChooseTheRateBindingAndTheShownControls)
{
    Open({1030, 1041});
    EXPECT_EQ(page->FindField(11611), nullptr) << "no timed step with 1030";
    EXPECT_EQ(page->FindField(11620), nullptr);
    EXPECT_EQ(page->FindField(11615), nullptr);
    EXPECT_NE(page->FindField(11672), nullptr);

    Open({});
    EXPECT_NE(page->FindField(11672), nullptr) << "the rate edit exists";
    EXPECT_FALSE(Control(*page, 11672)->isVisible()) << "but is hidden without 1041";
    EXPECT_NE(page->FindField(11611), nullptr);
}

// The report prints the same unit text ids (AnalysisPrepReportTest): hours, minutes with 1030.
TEST_F(PrepEditorTest, TheEvacuationTimeShowsTheUnitTheReportPrints)
{
    struct SCase {
        std::initializer_list<int> flags;
        unsigned int unit;
    };
    for (const SCase& c : {SCase{{1041}, 38465u}, SCase{{1030, 1041}, 1452u}, SCase{{1042, 1041}, 38465u}}) {
        Open(c.flags);
        auto* label = qobject_cast<QLabel*>(Control(*page, CGasAdsAnalysisPrepEditor::kEvacTimeUnit));
        ASSERT_NE(label, nullptr);
        // The expected text is loaded by its id, so the test holds no copy of the wording and a
        // changed text does not break it.
        EXPECT_EQ(label->text().toStdString(), CStr(c.unit).ToUtf8()) << c.unit;
    }
}

// The switch governs the grid through its read-only state and the three other controls through
// enabling, so both are checked before and after the click.
TEST_F(PrepEditorTest, TheHeatingMantleSwitchUnlocksItsProgramme)
{
    block.HeatingMantleOn = 0;
    Open({1042, 1041});
    ASSERT_NE(page->GetHeatingGrid(), nullptr);
    EXPECT_TRUE(page->GetHeatingGrid()->IsReadOnly());
    for (int id : {204, 201, 228})
        EXPECT_FALSE(Enabled(*page, id)) << id;
    Click(*page, CGasAdsAnalysisPrepEditor::kHeatingSwitch);
    EXPECT_EQ(block.HeatingMantleOn, 1);
    EXPECT_FALSE(page->GetHeatingGrid()->IsReadOnly());
    for (int id : {204, 201, 228})
        EXPECT_TRUE(Enabled(*page, id)) << id;
}

TEST_F(PrepEditorTest, StateTwoWithOption7178DisablesOnlyTheMask7Fields)
{
    // The mantle must be on here: with it off, 204, 201 and 228 would be disabled by the switch,
    // whatever the lock does.
    block.HeatingMantleOn = 1;
    Open({1042, 1041, 7178}, 2);
    for (int id : {11671, 12506, 11707, 12509})
        EXPECT_FALSE(Enabled(*page, id)) << id;
    for (int id : {11601, 204, 201, 228})
        EXPECT_TRUE(Enabled(*page, id)) << id;
}

// The table starts with one step, so four appends reach five and the next is refused. Clearing
// goes back to one step, not to none.
TEST_F(PrepEditorTest, TheHeatingGridKeepsOneToFiveSteps)
{
    block.HeatingMantleOn = 1;
    Open({1042});
    CDegasTableEditor& grid = *page->GetHeatingGrid();
    EXPECT_FALSE(grid.DeleteRow(0)) << "one step stays";
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(grid.AppendRow());
    EXPECT_FALSE(grid.AppendRow());
    // The block's table and the grid's rows are counted separately, to show that the refused
    // append changed neither.
    EXPECT_EQ(block.HeatingTable.GetCount(), 5);
    EXPECT_EQ(grid.GetDataRowCount(), 5);
    grid.ClearAll();
    EXPECT_EQ(block.HeatingTable.GetCount(), 1);
}

TEST_F(PrepEditorTest, TheHeatingStepsStayTheUsersToType)
{
    block.HeatingMantleOn = 1;
    Open({1042});
    CDegasTableEditor& table = *page->GetHeatingGrid();
    const platform::GridCtrl& grid = *table.GetGrid();
    EXPECT_EQ(grid.GetFixedColumnCount(), 1) << "only the row numbers are fixed";
    ASSERT_EQ(table.GetDataColumnCount(), 3);
    // Data columns count from 0 but grid column 0 holds the row numbers, so data columns 0 to 2
    // are grid columns 1 to 3.
    for (int col = 0; col < table.GetDataColumnCount(); ++col)
        EXPECT_TRUE(grid.IsCellEditable(1, col + 1)) << col;
}

}  // namespace

namespace {

// 99 is refused and the block keeps 5; the error then left on the page must not stop 7 from being
// accepted in the same field.
TEST_F(PrepEditorTest, AValueOutsideTheRangeIsRefusedAndNeverStored)
{
    block.EvacPress = 5.0;
    Open({1041, 1040});
    Enter(*page, CGasAdsAnalysisPrepEditor::kEvacPress, "99", CGasAdsAnalysisPrepEditor::kEvacTime);
    EXPECT_DOUBLE_EQ(block.EvacPress, 5.0);
    EXPECT_TRUE(page->HasActiveError());
    Enter(*page, CGasAdsAnalysisPrepEditor::kEvacPress, "7", CGasAdsAnalysisPrepEditor::kEvacTime);
    EXPECT_DOUBLE_EQ(block.EvacPress, 7.0);
}

// The gas names of the parameter folder's 110 adsorptive files (their attribute 6, "Gas
// 1000" to "Gas 1109"), with No to building the folder's cache, which the cache asks once it
// has read 101 of them: the 9 it did not read give their names too, after helium and the
// stored name.
class BackfillGasNamesTest : public selectortest::SelectorTest {};

TEST_F(BackfillGasNamesTest, AfterANoToTheCachesQuestionEveryAdsorptiveFileGivesItsGas)
{
    for (int i = 1000; i < 1110; ++i) {
        CSubsetFile file(nullptr, CFileSpec(selectortest::Text(program / "param" / ("g" + std::to_string(i) + ".ADP"))),
                         SHubCode(), CSubsetFile::kModeCreate);
        ASSERT_TRUE(file.OpenForWriting());
        file.SetAttribute(0, selectortest::kOwnIdentity);
        file.SetAttribute(6, CStr::FromUtf8("Gas " + std::to_string(i)));
        ASSERT_TRUE(file.Commit());
    }
    // Set before GasNames runs, since the question comes up during that call.
    messages.Answer([](const std::string&) { return CLogMessage::No; });

    std::vector<std::string> expected{"He", "N2"};
    // Every number has four digits, so this numeric order is also the alphabetical order that the
    // sort below produces.
    for (int i = 1000; i < 1110; ++i)
        expected.push_back("Gas " + std::to_string(i));
    std::vector<std::string> names = selectortest::Utf8(CGasAdsAnalysisBackfEditor::GasNames(CStr(u"N2")));
    // Exactly one message: the question is not repeated for the files read after the No.
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{CStr(1395u).ToUtf8()});
    // Fatal, because begin() + 2 on a shorter list would point past its end.
    ASSERT_GE(names.size(), 2u);
    // Only the names from the folder are sorted, since the order in which its files are found is
    // not part of the test. Helium and the stored name keep their places and are checked there.
    std::sort(names.begin() + 2, names.end());
    // Whole lists are compared, 2 + 110 = 112 names, so a gas left out or listed twice fails as
    // well.
    EXPECT_EQ(names, expected);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
