// The steps' rules: insertion, editors under option flag 17, running counts,
// the previous set-valves state, the library's active object and the type codes.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/options/OptionFlags.h"
#include "scripts/steps/AnlValveConfigs.h"
#include "scripts/steps/MoveElevatorStep.h"
#include "scripts/steps/ServoSteps.h"
#include "scripts/steps/SetDegasTempStep.h"
#include "scripts/steps/WaitStep.h"
#include "tests/scripts/steps/StepTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

// Checks the answers steps give about themselves: whether they may be inserted or edited, how they
// count while running, which wait time they hold, and which type code, version and ids they carry.
// Three suites are driven by case tables, and where a case needs a step it holds a factory, so
// each test works on a new object. The option flag is set through a free function and outlives the
// test object, so the fixture that uses it has to clear it again. The block rules are tried with a
// small step that does nothing but say which kind of block mark it is.
struct Flag17Case {
    std::string name;
    std::function<std::unique_ptr<CScrAnlStep>()> make;
    bool hiddenUnderFlag17;
};

class Flag17Test : public ::testing::TestWithParam<Flag17Case> {
protected:
    // Runs after each case, also when an expectation failed. Without it the option would still be
    // set in the next case, whose first two checks expect an insertable and editable step.
    void TearDown() override { ClearOption(kNoDegasSideOption); }
};

TEST_P(Flag17Test, DegasStepsAreNeitherInsertableNorEditable)
{
    const auto step = GetParam().make();
    // Every step must first answer yes, degas or not, so that a later no can come only from the
    // option. The empty list and position 0 put no earlier step in the way.
    EXPECT_TRUE(step->MayInsert({}, 0));
    EXPECT_TRUE(step->HasEditor());
    SetOption(kNoDegasSideOption);
    // The same object is asked again, so the answer has to be worked out at each call and not kept
    // from construction. For DegasServo both answers turn to false; for Wait both stay true.
    EXPECT_EQ(step->MayInsert({}, 0), !GetParam().hiddenUnderFlag17);
    EXPECT_EQ(step->HasEditor(), !GetParam().hiddenUnderFlag17);
}

// The last argument turns the case name into the test's suffix. Googletest needs these names to be
// unique and free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, Flag17Test,
    ::testing::Values(Flag17Case{"DegasServo", [] { return std::make_unique<CScrAnlDegasSetServoStep>(); }, true},
                      Flag17Case{"DegasTemperature", [] { return std::make_unique<CScrAnlSetDegasTempStep>(); }, true},
                      Flag17Case{"AnalysisServo", [] { return std::make_unique<CScrAnlAnalysisSetServoStep>(); }, false},
                      Flag17Case{"MoveElevator", [] { return std::make_unique<CScrAnlMoveElevatorStep>(); }, false},
                      Flag17Case{"Wait", [] { return std::make_unique<CScrAnlWaitStep>(); }, false}),
    [](const auto& info) { return info.param.name; });

using K = CBlockTestStep::EKind;

// The kinds in before stand in script order, and position is the index at which a new step would
// go. The two expected answers are independent: an open record block doesn't forbid an if start,
// nor the reverse.
struct InsertCase {
    std::string name;
    std::vector<K> before;
    std::size_t position;
    bool recordStartAllowed;
    bool ifStartAllowed;
};

class InsertionTest : public ::testing::TestWithParam<InsertCase> {};

TEST_P(InsertionTest, OpeningStepsGoOnlyWhereTheirBlocksAreClosed)
{
    // owned keeps the steps alive while steps holds the raw pointers that the function takes. When
    // owned grows, its unique_ptrs move but the steps stay where they are, so pointers gathered
    // earlier remain valid.
    std::vector<std::unique_ptr<CScrAnlStep>> owned;
    std::vector<const CScrAnlStep*> steps;
    for (K kind : GetParam().before) {
        owned.push_back(std::make_unique<CBlockTestStep>(kind));
        steps.push_back(owned.back().get());
    }
    // The member pointers choose the kind of block looked at. In InsideAnIfBlock at position 3 the
    // record block is closed, so this call gives true, while the if start is still open and the
    // call below gives false.
    EXPECT_EQ(AllBlocksClosedBefore(steps, GetParam().position, &CScrAnlStep::IsRecordStart,
                                    &CScrAnlStep::IsRecordStop),
              GetParam().recordStartAllowed);
    EXPECT_EQ(AllBlocksClosedBefore(steps, GetParam().position, &CScrAnlStep::IsIfStart, &CScrAnlStep::IsIfStop),
              GetParam().ifStartAllowed);
}

// Only steps before the position count. The same three steps give false at position 1, after the
// record start alone, and true at 3, after its stop. PositionPastTheEnd asks for 5 with a single
// step in the list, so the walk has to end with the list and still find the open if.
INSTANTIATE_TEST_SUITE_P(
    Cases, InsertionTest,
    ::testing::Values(InsertCase{"Empty", {}, 0, true, true},
                      InsertCase{"AfterAnOpenRecordStart", {K::kRecordStart, K::kPlain}, 2, false, true},
                      InsertCase{"AfterAClosedRecord", {K::kRecordStart, K::kPlain, K::kRecordStop}, 3, true, true},
                      InsertCase{"InsideARecordBlock", {K::kRecordStart, K::kPlain, K::kRecordStop}, 1, false, true},
                      InsertCase{"BeforeTheRecordStart", {K::kRecordStart, K::kRecordStop}, 0, true, true},
                      InsertCase{"InsideAnIfBlock", {K::kIfStart, K::kRecordStart, K::kRecordStop}, 3, true, false},
                      InsertCase{"AfterAClosedIf", {K::kIfStart, K::kIfStop}, 2, true, true},
                      InsertCase{"PositionPastTheEnd", {K::kIfStart}, 5, true, false}),
    [](const auto& info) { return info.param.name; });

TEST(StepRules, RunningCountsAndNumbers)
{
    auto analyser = std::make_shared<const CScrAnlSetValvesConfig>();
    EXPECT_EQ(CScrAnlWaitStep().GetRunningCount(), 1);
    EXPECT_EQ(CScrAnlAnalysisSetServoStep().GetRunningCount(), 0);
    EXPECT_EQ(CScrAnlMoveElevatorStep().GetRunningCount(), 0);
    EXPECT_EQ(NScrSetValves::CStep(analyser).GetRunningCount(), 0);
    // The test step overrides neither GetRunningCount nor GetRunningText, so these two lines show
    // the base class's answers.
    EXPECT_EQ(CBlockTestStep(K::kPlain).GetRunningCount(), 0);
    EXPECT_TRUE(CBlockTestStep(K::kPlain).GetRunningText(0).IsEmpty());
}

TEST(StepRules, TimedWaitsAnswerTheirTime)
{
    CScrAnlWaitStep step;
    double value = 0;
    // The wait type is left as constructed; a new step waits by minutes.
    step.minutes = 2.5;
    EXPECT_TRUE(step.GetWaitMinutes(value));
    EXPECT_EQ(value, 2.5);
    EXPECT_FALSE(step.GetWaitSeconds(value));
    // minutes still holds 2.5 from here on, yet GetWaitMinutes must answer false below: the type
    // decides, not whether a field has been filled.
    step.waitType = CScrAnlWaitStep::kSeconds;
    step.seconds = 4;
    EXPECT_TRUE(step.GetWaitSeconds(value));
    EXPECT_EQ(value, 4.0);
    EXPECT_FALSE(step.GetWaitMinutes(value));
    step.waitType = CScrAnlWaitStep::kOperator;
    EXPECT_FALSE(step.GetWaitSeconds(value));
    // The elevator step has a flag to wait until done but no time of its own, so it has no minutes
    // to give.
    EXPECT_FALSE(CScrAnlMoveElevatorStep().GetWaitMinutes(value));
}

TEST(StepRules, ThePreviousStateComesFromTheSameManifoldOnly)
{
    auto analyser = std::make_shared<const CScrAnlSetValvesConfig>();
    auto degas = std::make_shared<const CScrDegSetValvesConfig>();
    NScrSetValves::CStep first(analyser);
    // first and second get different states for the same valve, so a search that stopped at the
    // nearest set-valves step would be caught by its kClose.
    first.data.states[5] = NScrSetValves::kOpen;
    NScrSetValves::CStep second(degas);
    second.data.states[5] = NScrSetValves::kClose;
    NScrSetValves::CStep third(analyser);
    CScrAnlWaitStep wait;
    const std::vector<const CScrAnlStep*> steps{&first, &wait, &second, &third};

    // Looking back from index 3, second belongs to the other manifold and wait sets no valves, so
    // the state has to come from first at index 0.
    const auto previous = third.FindPreviousState(steps, 3);
    ASSERT_TRUE(previous.has_value());
    EXPECT_EQ(previous->states, first.data.states);
    EXPECT_EQ(previous->additional, first.data.additional);
    // Nothing stands before index 0, and before index 2 there are only a wait and a step of the
    // other manifold. Both searches must come back empty instead of giving some default state.
    EXPECT_FALSE(first.FindPreviousState(steps, 0).has_value());
    EXPECT_FALSE(second.FindPreviousState(steps, 2).has_value());
}

TEST(StepRules, OnlyAnIfStartIsTheLibrarysActiveObject)
{
    // The test step doesn't override IsActive, so the base class has to derive the answer from the
    // block questions that the step does override.
    EXPECT_TRUE(CBlockTestStep(K::kIfStart).IsActive());
    EXPECT_FALSE(CBlockTestStep(K::kIfStop).IsActive());
    EXPECT_FALSE(CBlockTestStep(K::kRecordStart).IsActive());
    EXPECT_FALSE(CScrAnlWaitStep().IsActive());
}

TEST(StepRules, BaseAnswers)
{
    // The test step overrides none of the members asked below, so the answers are the base class's
    // defaults, which a new kind of step gets if it overrides nothing.
    CBlockTestStep step(K::kPlain);
    EXPECT_FALSE(step.HasEditor());
    EXPECT_EQ(step.GetVersion(), 1);
    EXPECT_FALSE(step.Edit(nullptr, true, nullptr, true));
    EXPECT_FALSE(step.EditInScript(nullptr, true, nullptr, false, {}, 0));
    EXPECT_EQ(step.CreateClosingStep(), nullptr);
    EXPECT_EQ(step.CreatePrompt(nullptr, 0, nullptr), nullptr);
    EXPECT_TRUE(step.GetPromptText(0x21).IsEmpty());
    EXPECT_TRUE(step.GetImportName().IsEmpty());
    NScrSetValves::CStep valves(std::make_shared<const CScrAnlSetValvesConfig>());
    EXPECT_FALSE(valves.Edit(nullptr, true, nullptr, false));
}

// The code isn't among the bytes a step writes, which open with the version, so it needs a check
// of its own.
struct TypeCodeCase {
    std::string name;
    std::function<std::unique_ptr<CScrAnlStep>()> make;
    std::uint16_t code;
    std::uint8_t version;
};

class TypeCodeTest : public ::testing::TestWithParam<TypeCodeCase> {};

TEST_P(TypeCodeTest, CodeVersionAndClone)
{
    const auto step = GetParam().make();
    EXPECT_EQ(step->GetTypeCode(), GetParam().code);
    EXPECT_EQ(step->GetVersion(), GetParam().version);
    const auto clone = step->Clone();
    EXPECT_EQ(clone->GetTypeCode(), GetParam().code);
    // Comparing stored bytes covers every field the step writes without an equality operator, but
    // it can't show a wrong code, hence the check before it.
    EXPECT_EQ(StoredBytes(*clone), StoredBytes(*step));
}

// DegasValves and Valves are the same class. Only the configuration handed to the constructor
// makes the code 8 or 9, so it can't be a constant of the step class.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypeCodeTest,
    ::testing::Values(
        TypeCodeCase{"DegasServo", [] { return std::make_unique<CScrAnlDegasSetServoStep>(); }, 6, 2},
        TypeCodeCase{"AnalysisServo", [] { return std::make_unique<CScrAnlAnalysisSetServoStep>(); }, 7, 2},
        TypeCodeCase{"DegasValves",
                     [] { return std::make_unique<NScrSetValves::CStep>(std::make_shared<CScrDegSetValvesConfig>()); },
                     8, 2},
        TypeCodeCase{"Valves",
                     [] { return std::make_unique<NScrSetValves::CStep>(std::make_shared<CScrAnlSetValvesConfig>()); },
                     9, 2},
        TypeCodeCase{"DegasTemperature", [] { return std::make_unique<CScrAnlSetDegasTempStep>(); }, 10, 1},
        TypeCodeCase{"MoveElevator", [] { return std::make_unique<CScrAnlMoveElevatorStep>(); }, 11, 1},
        TypeCodeCase{"Wait", [] { return std::make_unique<CScrAnlWaitStep>(); }, 12, 3},
        TypeCodeCase{"SelectValve",
                     [] {
                         return std::make_unique<NScrSelectValve::CStep>(std::make_shared<CScrAnlSelectValveConfig>());
                     },
                     15, 1}),
    [](const auto& info) { return info.param.name; });

TEST(StepRules, ConfigurationIds)
{
    const CScrAnlSetValvesConfig analyser;
    // An assertion and not an expectation, because the next lines index element 24.
    ASSERT_EQ(analyser.GetValves().size(), 25u);
    EXPECT_EQ(analyser.GetValves()[24].id, 24);
    // The button ids advance by three for each valve, so valve 24 lies 24 * 3 = 72 above the
    // first: 1091 + 72 = 1163 opens it and 1093 + 72 = 1165 leaves it unchanged.
    EXPECT_EQ(analyser.GetValves()[24].openButton, 1091 + 72);
    EXPECT_EQ(analyser.GetValves()[24].unchangedButton, 1093 + 72);
    // The order counts as much as the ids, since an entry is found by its place: index 3 holds
    // 30053 here and 30052 on the degas side.
    EXPECT_EQ(analyser.GetValues(), (std::array<std::int32_t, 8>{1166, 1167, 1168, 30053, 1169, 1170, 15170, 1172}));
    EXPECT_TRUE(analyser.HasAdditionalItem());
    const CScrDegSetValvesConfig degas;
    ASSERT_EQ(degas.GetValves().size(), 15u);
    EXPECT_EQ(degas.GetValves()[1].openButton, 1049);
    EXPECT_FALSE(degas.HasAdditionalItem());
    EXPECT_EQ(degas.GetValues()[3], 30052);
    const CScrAnlSelectValveConfig select;
    ASSERT_EQ(select.GetValves().size(), 25u);
    EXPECT_EQ(select.GetValves()[3].nameId, 1004);
    EXPECT_EQ(select.GetValues(), (std::array<std::int32_t, 4>{30089, 30090, 1026, 1000}));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
