// The wizard state machine on its own: the transition table, the steps' lives, the buttons'
// flags and the stored form, without a frame.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/text/Str.h"
#include "tests/ui/wizard/WizardTestSupport.h"
#include "ui/wizard/WizzardHandler.h"
#include "ui/wizard/WizzardState.h"

namespace VESTRA_TEST_FILE {

namespace {

using wizardtest::Log;
using wizardtest::ThreeStepWizard;

// A step that only records its id.
class Plain : public CWizzardState {
public:
    Plain(CWizzardState* owner, int id) : CWizzardState(owner), id(id) {}
    int id;
};

// A wizard whose table the test gives; it builds a plain step for every id but `missing`.
class TableWizard : public CWizzardHandler {
public:
    struct Row {
        int from, key, to;
    };
    // A new wizard has state id -1, from which no row can match, so the constructor moves it to id
    // 0 without a step object; passing false keeps that move out of `changes`. The default for
    // `missing` is an id that no table here leads to, so every target then gets a step.
    TableWizard(std::initializer_list<Row> rows, int missing = -100) : m_missing(missing) {
        for (const Row& row : rows) AddTransition(row.from, row.key, row.to);
        SetState(nullptr, 0, false);
    }
    // The step is handed over with new and no test deletes it: the wizard owns its steps and
    // deletes them when they are left.
    CWizzardState* CreateState(int id) override { return id == m_missing ? nullptr : new Plain(this, id); }
    void OnStateChanged() override { ++changes; }
    // The cast holds because every step these tests give a TableWizard is a Plain. The value -100
    // for no step differs from -1, the state id of a wizard without a step.
    int StepId() const { return GetState() ? static_cast<Plain*>(GetState())->id : -100; }

    int changes = 0;

private:
    int m_missing;
};

TEST(WizzardState, ANewWizardHasNoStepAndFourActiveButtonsWithTheStandardCaptions) {
    CWizzardHandler wizard;
    EXPECT_EQ(wizard.GetStateId(), -1);
    EXPECT_EQ(wizard.GetState(), nullptr);
    EXPECT_EQ(wizard.GetStatus(), CWizzardState::kStatusInactive);
    EXPECT_EQ(wizard.GetOwner(), nullptr);
    EXPECT_TRUE(wizard.GetTransitions().empty());
    EXPECT_EQ(wizard.GetButtonView(), nullptr);
    EXPECT_EQ(wizard.GetWizzardView(), nullptr);
    EXPECT_EQ(wizard.GetCurrentView(), nullptr);
    const char16_t* captions[] = {u"< &Back", u"&Next >", u"&Finish", u"Cancel"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(wizard.IsButtonActive(i)) << i;
        EXPECT_EQ(wizard.GetButtonText(i).Text(), captions[i]) << i;
    }
}

TEST(WizzardState, TheTableLeadsFromStepToStepAndATargetOfZeroEndsTheWizard) {
    TableWizard wizard({{0, 0, 1}, {1, 3, 0}, {1, 1, 2}});
    EXPECT_EQ(wizard.GetStateId(), 0);
    wizard.OnKey(0);
    EXPECT_EQ(wizard.GetStateId(), 1);
    EXPECT_EQ(wizard.StepId(), 1);
    EXPECT_TRUE(wizard.GetState()->IsActive());

    wizard.OnKey(0);  // no row from 1 with key 0
    EXPECT_EQ(wizard.StepId(), 1);
    wizard.OnKey(1);
    EXPECT_EQ(wizard.StepId(), 2);
    // Key 0 at step 1 matched no row and so announced nothing; the two changes are 0 to 1 and 1 to
    // 2.
    EXPECT_EQ(wizard.changes, 2);

    TableWizard other({{0, 0, 1}, {1, 3, 0}, {1, 1, 2}});
    // Activate has to come before SetState, because it leaves the current step and resets the id
    // to -1. It also makes the later check for the inactive status meaningful: the wizard was
    // active until key 3 took the row {1, 3, 0}.
    other.Activate();
    other.SetState(new Plain(&other, 1), 1, true);
    other.OnKey(3);
    EXPECT_EQ(other.GetStateId(), -1);
    EXPECT_EQ(other.GetState(), nullptr);
    EXPECT_EQ(other.GetStatus(), CWizzardState::kStatusInactive);
    // Without a step id no row matches any key.
    for (int key = 0; key < 4; ++key) other.OnKey(key);
    EXPECT_EQ(other.GetStateId(), -1);
}

TEST(WizzardState, TheFirstRowAddedWinsAndKeysAreComparedAsSixteenBits) {
    // Two rows share step 2 and key 1, and the earlier one leads to 3. The last row's key is
    // 65538, whose low sixteen bits are 2, so OnKey(2) matches it and leads to 4.
    TableWizard wizard({{2, 1, 3}, {2, 1, 1}, {3, 0x10000 + 2, 4}});
    wizard.SetState(new Plain(&wizard, 2), 2, true);
    wizard.OnKey(1);
    EXPECT_EQ(wizard.GetStateId(), 3);
    wizard.OnKey(2);
    EXPECT_EQ(wizard.GetStateId(), 4);
}

TEST(WizzardState, ATargetWithoutAStepObjectKeepsItsIdAndIsStillAChange) {
    // CreateState answers null for 9, so key 1 at id 0 reaches a state that has an id but no
    // object.
    TableWizard wizard({{0, 1, 9}}, 9);
    wizard.OnKey(1);
    EXPECT_EQ(wizard.GetStateId(), 9);
    EXPECT_EQ(wizard.GetState(), nullptr);
    EXPECT_EQ(wizard.changes, 1);
}

TEST(WizzardState, SetStateActivatesAndAnnouncesOnlyWhenAsked) {
    TableWizard wizard({});
    auto* quiet = new Plain(&wizard, 5);
    wizard.SetState(quiet, 5, false);
    EXPECT_EQ(wizard.GetState(), quiet);
    EXPECT_FALSE(quiet->IsActive());
    EXPECT_EQ(wizard.changes, 0);

    // The wizard gives up the step 5 here, so `quiet` must not be read from this line on.
    wizard.SetState(nullptr, 6, true);
    EXPECT_EQ(wizard.GetStateId(), 6);
    EXPECT_EQ(wizard.changes, 1);

    // The manager's own activation leaves the step and starts from no step.
    wizard.SetState(new Plain(&wizard, 7), 7, true);
    wizard.Activate();
    EXPECT_EQ(wizard.GetStateId(), -1);
    EXPECT_EQ(wizard.GetState(), nullptr);
    EXPECT_TRUE(wizard.IsActive());
    // The three changes are the move to 6, the move to 7 and Activate, which announces its reset
    // as well.
    EXPECT_EQ(wizard.changes, 3);
}

TEST(WizzardState, ButtonsOutsideZeroToThreeAreIgnored) {
    CWizzardHandler wizard;
    for (const int index : {-1, 4, 7}) {
        wizard.SetButtonVisible(index, false);
        wizard.SetButtonEnabled(index, false);
        wizard.SetButtonText(index, CStr(u"X"));
        EXPECT_FALSE(wizard.IsButtonActive(index));
        EXPECT_TRUE(wizard.GetButtonText(index).IsEmpty());
    }
    // The ignored calls must not have landed on a real button either.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(wizard.IsButtonActive(i));

    wizard.SetButtonVisible(2, false);
    wizard.SetButtonEnabled(1, false);
    wizard.SetButtonText(0, CStr(u"&Previous"));
    // A button is active when it is both visible and enabled. The two flags are kept apart: hiding
    // button 2 leaves it enabled, and disabling button 1 leaves it visible.
    EXPECT_FALSE(wizard.IsButtonActive(2));
    EXPECT_TRUE(wizard.IsButtonEnabled(2));
    EXPECT_FALSE(wizard.IsButtonActive(1));
    EXPECT_TRUE(wizard.IsButtonVisible(1));
    EXPECT_EQ(wizard.GetButtonText(0).Text(), u"&Previous");
}

TEST(WizzardState, AStepPassesTheWizardsOperationsToItsOwnerAndAnswersNothingWithout) {
    CWizzardHandler wizard;
    // This step lives on the stack and names the wizard as its owner without being its current
    // step. It must not go to SetState, since the wizard would then delete it.
    Plain step(&wizard, 1);
    step.SetButtonEnabled(3, false);
    EXPECT_FALSE(wizard.IsButtonActive(3));
    EXPECT_FALSE(step.IsButtonActive(3));
    EXPECT_TRUE(step.IsButtonActive(0));

    Plain orphan(nullptr, 2);
    orphan.SetButtonEnabled(0, false);
    orphan.UpdateViews();
    orphan.OnStateChanged();
    EXPECT_FALSE(orphan.IsButtonActive(0));
    EXPECT_EQ(orphan.GetCurrentView(), nullptr);
    EXPECT_EQ(orphan.GetButtonView(), nullptr);
    EXPECT_EQ(orphan.GetStoredSize(), 0);
    // Resume works without an owner, because it changes the step's own status.
    EXPECT_TRUE(orphan.Resume());
    EXPECT_TRUE(orphan.IsActive());
}

TEST(WizzardState, ButtonsWithoutAStepRunTheWizardsOwnHandlers) {
    Log log;
    // The log is declared first so that it outlives the wizard, whose steps write to it up to
    // their deletion.
    ThreeStepWizard wizard(log);
    wizard.OnButton(5);  // not a button
    EXPECT_TRUE(log.empty());
    wizard.OnButton(1);
    EXPECT_EQ(log, (Log{"wizard button 1", "activate 1", "changed 1"}));
}

TEST(WizzardState, AStepLeftFromItsOwnHandlerIsDeletedOnceTheHandlerReturns) {
    Log log;
    ThreeStepWizard wizard(log);
    wizard.OnKey(1);
    log.clear();
    wizard.OnButton(1);
    // The step's handler takes the transition itself and then goes on to log "after key 1".
    // Deleting step 1 during the transition would leave that code running in a destroyed object,
    // so the deletion comes last.
    EXPECT_EQ(log, (Log{"button 1 1", "deactivate 1", "activate 2", "changed 2", "after key 1", "delete 1"}));

    // A transition taken outside a button deletes the step at once.
    log.clear();
    wizard.OnKey(0);
    EXPECT_EQ(log, (Log{"deactivate 2", "delete 2", "activate 1", "changed 1"}));
}

TEST(WizzardState, TheStoredFormIsTheStateIdAlone) {
    Log log;
    ThreeStepWizard wizard(log);
    wizard.OnKey(1);
    wizard.OnKey(1);
    EXPECT_EQ(wizard.GetStoredSize(), 2);
    std::ostringstream out;
    wizard.Save(out);
    // The length is given because the second byte is zero, at which a string built from the
    // literal alone would end. The id 2 is stored low byte first.
    EXPECT_EQ(out.str(), std::string("\x02\x00", 2));

    // Loading leaves the current step and builds no new one.
    log.clear();
    // Both bytes 0xFF read as a signed sixteen-bit number give -1, the id of a wizard without a
    // step.
    std::istringstream none(std::string("\xFF\xFF", 2));
    wizard.Load(none);
    EXPECT_EQ(log, (Log{"deactivate 2", "delete 2"}));
    EXPECT_EQ(wizard.GetStateId(), -1);
    EXPECT_EQ(wizard.GetState(), nullptr);
    for (int key = 0; key < 4; ++key) wizard.OnKey(key);
    EXPECT_EQ(wizard.GetStateId(), -1);
}

TEST(WizzardState, ALoadedWizardResumesAtItsStoredStep) {
    Log log;
    ThreeStepWizard wizard(log);
    std::istringstream in(std::string("\x03\x00", 2));
    wizard.Load(in);
    EXPECT_EQ(wizard.GetStateId(), 3);
    EXPECT_EQ(wizard.GetState(), nullptr);
    // Load has restored only the id; Resume builds the step for it. The step is resumed rather
    // than activated and no change is announced, so the log holds the single entry "resume 3".
    EXPECT_TRUE(wizard.Resume());
    EXPECT_TRUE(wizard.IsActive());
    ASSERT_NE(wizard.GetState(), nullptr);
    EXPECT_TRUE(wizard.GetState()->IsActive());
    EXPECT_EQ(log, (Log{"resume 3"}));
    wizard.OnKey(0);
    EXPECT_EQ(wizard.GetStateId(), 2);
}

TEST(WizzardState, AShortStreamLoadsNoStep) {
    Log log;
    ThreeStepWizard wizard(log);
    // One byte is half of a stored id. Taken as it stands it would look like step 1, so the failed
    // read has to end in -1.
    std::istringstream in(std::string("\x01", 1));
    wizard.Load(in);
    EXPECT_TRUE(in.fail());
    // Not the starting point 0, from which a key would build a step.
    EXPECT_EQ(wizard.GetStateId(), -1);
    wizard.OnKey(1);
    EXPECT_EQ(wizard.GetState(), nullptr);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
