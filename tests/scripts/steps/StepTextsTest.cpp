// The steps' list, detail and report texts. The formats of the step strings
// take numbered arguments, so each expected text shows the argument order.
// Quantities appear in their type's report format (its width, so padded) and,
// where a text names the unit, with a blank and the unit label (empty for the
// pressure types that have no unit).

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "scripts/steps/AnlValveConfigs.h"
#include "scripts/steps/MoveElevatorStep.h"
#include "scripts/steps/ServoSteps.h"
#include "scripts/steps/SetDegasTempStep.h"
#include "scripts/steps/WaitStep.h"
#include "tests/scripts/steps/StepTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

// Sets a few fields on a step and compares the texts it gives, character by character, with the
// expected wording. Each wait case changes a new step through its function, so values the case
// doesn't name appear with their defaults. Elevator and heater texts are made of one piece per
// entry, ended by a line break in the details and by three blanks in the report. Valve texts rest
// on the valve names, which the last table checks by index because the printed numbers don't
// simply follow it.
struct WaitTextCase {
    std::string name;
    std::function<void(CScrAnlWaitStep&)> set;
    std::u16string text;
};

class WaitTextTest : public ::testing::TestWithParam<WaitTextCase> {};

TEST_P(WaitTextTest, ListDetailAndReportTextsAreTheDescription)
{
    CScrAnlWaitStep step;
    GetParam().set(step);
    // A wait has no shorter text for the list, unlike the servo steps, whose description is only a
    // title.
    EXPECT_EQ(step.GetDescription().Text(), GetParam().text);
    EXPECT_EQ(step.GetDetails().Text(), GetParam().text);
    EXPECT_EQ(step.GetReportText().Text(), GetParam().text);
}

// Types 0 to 10 each have a sentence of their own. Type 11 lies past the last one and gives an
// empty text instead of failing.
INSTANTIATE_TEST_SUITE_P(
    Cases, WaitTextTest,
    ::testing::Values(
        WaitTextCase{"Minutes", [](auto& s) { s.minutes = 1.5; }, u"Wait 1.50 minutes"},
        WaitTextCase{"Seconds", [](auto& s) { s.waitType = 1; s.seconds = 30; }, u"Wait 30.00 seconds"},
        WaitTextCase{"Operator", [](auto& s) { s.waitType = 2; s.prompt = L"Fill the dewar"; },
                     u"Wait for the operator: Fill the dewar"},
        WaitTextCase{"PressureAbove",
                     [](auto& s) {
                         s.waitType = 3;
                         s.direction3 = 1;
                         // The number is padded to ten places, so 20.000000 brings one blank
                         // besides the sentence's own. The two blanks after it stand on either
                         // side of the empty unit label.
                         s.pressureLimit.SetRawValue(20);
                         s.sensor = 1;
                     },
                     u"Wait until the pressure is above  20.000000  on the 10 mmHg Transducer (Analyzer)"},
        WaitTextCase{"PressureTimeoutBelow",
                     [](auto& s) {
                         s.waitType = 4;
                         // The text still says below, because type 4 goes by direction4, which
                         // stays 0; direction3 serves type 3.
                         s.direction3 = 1;
                         // Type 4 has its own limit too. pressureLimit keeps its default of 760
                         // here, so the 5.000000 can come only from this field.
                         s.secondPressureLimit.SetRawValue(5);
                         s.pressureTimeout = 2.5;
                     },
                     u"Wait until the pressure is below   5.000000  on the 1000 mmHg Transducer (Analyzer), at most "
                     u"2.50 minutes"},
        WaitTextCase{"PressureStableMicron", [](auto& s) { s.waitType = 5; s.sensor = 2; },
                     u"Wait until the Vacuum Gauge (Analyzer) is stable within 100.000000 µmHg/min"},
        WaitTextCase{"PressureStableUnknownSensor", [](auto& s) { s.waitType = 5; s.sensor = 6; },
                     u"Wait until the  is stable within 100.000000 mmHg/min"},
        WaitTextCase{"PressureStableTimeout",
                     [](auto& s) {
                         s.waitType = 6;
                         // The sensor also chooses the rate's unit: the vacuum gauges, 2 and 4,
                         // give µmHg/min, while 5 and the unknown 6 give mmHg/min.
                         s.sensor = 4;
                         s.pressureRateTimeout = 3;
                         s.pressureRateLimit.SetRawValue(0.5);
                     },
                     u"Wait until the Vacuum Gauge (Degas) is stable, at most 3.00 minutes, within   0.500000 "
                     u"µmHg/min"},
        WaitTextCase{"PressureStableTimeoutMillimetre", [](auto& s) { s.waitType = 6; s.sensor = 5; },
                     u"Wait until the 1 mmHg Transducer (Analyzer) is stable, at most 1.00 minutes, within "
                     u"100.000000 mmHg/min"},
        WaitTextCase{"Heater", [](auto& s) { s.waitType = 7; s.heater = 4; },
                     u"Wait until the heater reaches 373 (heater 4)"},
        WaitTextCase{"HeaterTimeout",
                     [](auto& s) {
                         s.waitType = 8;
                         // Type 8 reads this second target; the Heater case, type 7, shows the 373
                         // of the first one.
                         s.secondHeaterTarget.SetRawValue(423);
                         s.temperatureTimeout = 0.25;
                         s.heater = 5;
                     },
                     u"Wait until the heater reaches 423, at most 0.25 minutes (heater 5)"},
        WaitTextCase{"HeaterStable", [](auto& s) { s.waitType = 9; s.heater = 6; },
                     u"Wait until heater 6 is stable within 100.000000"},
        WaitTextCase{"HeaterStableTimeout",
                     [](auto& s) {
                         s.waitType = 10;
                         s.heater = 7;
                         // Each type with a time-out has a separate field for it: pressureTimeout
                         // for 4, pressureRateTimeout for 6, temperatureTimeout for 8 and this one
                         // for 10.
                         s.temperatureRateTimeout = 4;
                     },
                     u"Wait at most 4.00 minutes until heater 7 is stable within 100.000000"},
        WaitTextCase{"TypeAbove10", [](auto& s) { s.waitType = 11; }, u""}),
    [](const auto& info) { return info.param.name; });

TEST(StepTexts, WaitRunningTextIsThePromptWhateverTheType)
{
    CScrAnlWaitStep step;
    // The description of type 5 leaves the prompt out, yet the running text must still give it.
    step.waitType = 5;
    step.prompt = L"Look";
    EXPECT_EQ(step.GetRunningText(3).Text(), u"Look");
    EXPECT_EQ(step.GetName().Text(), u"Wait");
}

TEST(StepTexts, AnalysisServo)
{
    CScrAnlAnalysisSetServoStep step;
    step.direction = 1;
    step.minutes = 2;
    EXPECT_EQ(step.GetDescription().Text(), u"Set Analysis Servo");
    // The blank before the comma belongs to the rate's unit, whose label is empty.
    EXPECT_EQ(step.GetDetails().Text(), u"Servo on, Evacuate to 760.0, maximum rate 10.000 , for 2.00 minutes");
    // The report is the description, a colon and the details, so a change to either part shows
    // here as well.
    EXPECT_EQ(step.GetReportText().Text(),
              u"Set Analysis Servo: Servo on, Evacuate to 760.0, maximum rate 10.000 , for 2.00 minutes");
    step.direction = 0;
    EXPECT_EQ(step.GetDetails().Text(), u"Servo on, Dose to 760.0, maximum rate 10.000 , for 2.00 minutes");
    // With the servo off, the direction, target, rate and time no longer matter and drop out of
    // the text, though the fields keep their values.
    step.servoOn = 0;
    EXPECT_EQ(step.GetDetails().Text(), u"Servo off");
}

TEST(StepTexts, DegasServo)
{
    CScrAnlDegasSetServoStep step;
    EXPECT_EQ(step.GetDescription().Text(), u"Set Degas Servo");
    // Without a direction there is no Evacuate or Dose, so the text names the target instead.
    EXPECT_EQ(step.GetDetails().Text(), u"Servo on, target 760.0, maximum rate 10.000 , for 1.00 minutes");
    step.servoOn = 0;
    EXPECT_EQ(step.GetReportText().Text(), u"Set Degas Servo: Servo off");
}

TEST(StepTexts, MoveElevatorLinesAndReport)
{
    CScrAnlMoveElevatorStep step;
    // A new step has all six elevators in use; clearing them leaves just the lines the test asks
    // for.
    for (auto& elevator : step.elevators)
        elevator.used = 0;
    // The second value chooses the word: 0 is Lower, 1 is Raise and 2 is Stop. Index 2 is printed
    // as elevator 3.
    step.elevators[2] = {1, 1, 0};
    EXPECT_EQ(step.GetDetails().Text(), u"Elevator 3: Raise\r\nWait until done.");
    step.elevators[4] = {1, 0, 0};
    step.elevators[5] = {1, 2, 0};
    EXPECT_EQ(step.GetDetails().Text(),
              u"Elevator 3: Raise\r\nElevator 5: Lower\r\nElevator 6: Stop\r\nWait until done.");
    // The report has no title in front, unlike that of the servo steps, and three blanks replace
    // each line break.
    EXPECT_EQ(step.GetReportText().Text(), u"Elevator 3: Raise   Elevator 5: Lower   Elevator 6: Stop   Wait until done.");
    step.waitUntilDone = 0;
    // The three blanks follow every elevator, the last one included, so they remain at the end
    // when there is no wait sentence.
    EXPECT_EQ(step.GetReportText().Text(), u"Elevator 3: Raise   Elevator 5: Lower   Elevator 6: Stop   ");
    EXPECT_EQ(step.GetDescription().Text(), u"Move Elevator");
}

TEST(StepTexts, DegasTemperatureHeaterLines)
{
    CScrAnlSetDegasTempStep step;
    for (auto& heater : step.heaters)
        heater.used = 0;
    // An unused heater gives no line at all, and the wait flag is on in a new step, so only its
    // sentence is left.
    EXPECT_EQ(step.GetDetails().Text(), u"Wait until done.");
    step.heaters[0].used = 1;
    step.heaters[0].target.SetRawValue(373.0);
    step.heaters[0].rate.SetRawValue(2.0);
    step.heaters[11].used = 1;
    // A heater that is used but off is still listed, without its rate and target.
    step.heaters[11].on = 0;
    step.waitUntilDone = 0;
    // The step's own quantities format these parts, so the test fixes the wording and the order,
    // rate before target, but not the number format.
    const std::u16string on = step.heaters[0].rate.FormatWithUnits().Text();
    const std::u16string target = step.heaters[0].target.FormatWithUnits().Text();
    // The final line break stays when no wait sentence follows it.
    EXPECT_EQ(step.GetDetails().Text(), u"Heater 1: on, ramp " + on + u" to " + target + u"\r\nHeater 12: off\r\n");
    EXPECT_EQ(step.GetReportText().Text(),
              u"Set Degas Temperature: Heater 1: on, ramp " + on + u" to " + target + u"   Heater 12: off   ");
}

TEST(StepTexts, SetValvesDetails)
{
    NScrSetValves::CStep fresh(std::make_shared<const CScrAnlSetValvesConfig>());
    // Every valve of a new step is unchanged, and unchanged valves aren't mentioned, so only the
    // heading remains.
    EXPECT_EQ(fresh.GetDetails().Text(), u"Set valves: ");
    EXPECT_EQ(fresh.GetDescription().Text(), u"Set Valves");

    NScrSetValves::CStep step(std::make_shared<const CScrAnlSetValvesConfig>());
    step.data.states[0] = NScrSetValves::kOpen;
    step.data.states[18] = NScrSetValves::kClose;
    step.data.states[24] = NScrSetValves::kOpen;
    step.data.additional = NScrSetValves::kClose;
    // The names come from the valve table and not from the index plus one: index 18 is "Cal 19"
    // and index 24 is "26". Each entry ends with a full stop and a blank, also the last.
    EXPECT_EQ(step.GetDetails().Text(), u"Set valves: Open 1. Close Cal 19. Open 26. Close Mode. ");
    EXPECT_EQ(step.GetReportText().Text(), step.GetDetails().Text());

    NScrSetValves::CStep degas(std::make_shared<const CScrDegSetValvesConfig>());
    EXPECT_EQ(degas.data.additional, NScrSetValves::kNoItem);
    degas.data.states[14] = NScrSetValves::kClose;
    degas.data.additional = NScrSetValves::kOpen;  // the degas side has no mode item ...
    degas.SetDefaults();                           // ... and its reset says so
    // Set once more after the reset, so the text below doesn't depend on what the reset did to the
    // states.
    degas.data.states[14] = NScrSetValves::kClose;
    EXPECT_EQ(degas.GetDetails().Text(), u"Set valves: Close D15. ");
    EXPECT_EQ(degas.GetName().Text(), u"Set Degas Valves");
}

TEST(StepTexts, SelectValve)
{
    NScrSelectValve::CStep step(std::make_shared<const CScrAnlSelectValveConfig>());
    EXPECT_EQ(step.data.label.Text(), u"Select a valve");
    step.data.label = L"Port valve";
    EXPECT_EQ(step.GetDetails().Text(), u"Select a valve: Port valve");
    // The base class gives an empty text for this same number, so the label here is the step's own
    // answer.
    EXPECT_EQ(step.GetPromptText(0x21).Text(), u"Port valve");
    EXPECT_EQ(step.GetName().Text(), u"Select Valve");
    // Choosing automatically replaces the label in the text, although the label is still stored in
    // the step.
    step.data.automatic = 1;
    EXPECT_EQ(step.GetDetails().Text(), u"Select a valve automatically");
    EXPECT_EQ(step.GetReportText().Text(), u"Select a valve automatically");
}

// valve is the index counted from 0, not the number printed on the valve.
struct ValveNameCase {
    std::int32_t valve;
    std::u16string analyser;
    std::u16string degas;
};

class ValveNameTest : public ::testing::TestWithParam<ValveNameCase> {};

TEST_P(ValveNameTest, NamesByNumber)
{
    EXPECT_EQ(AnalyserValveName(GetParam().valve).Text(), GetParam().analyser);
    EXPECT_EQ(DegasValveName(GetParam().valve).Text(), GetParam().degas);
    // The select step's configuration must name valves just as the analyser does, so it is held
    // against the same expected text.
    EXPECT_EQ(CScrAnlSelectValveConfig().GetValveName(GetParam().valve).Text(), GetParam().analyser);
}

// -1 and 25 lie just outside the range and give empty names; 15 is the first index past the degas
// side's 15 valves. The printed number is one above the index up to 18, but 20 is left out, so
// index 19 is "21" and index 24 is "26".
INSTANTIATE_TEST_SUITE_P(Cases, ValveNameTest,
                         ::testing::Values(ValveNameCase{-1, u"", u""}, ValveNameCase{0, u"1", u"D1"},
                                           ValveNameCase{14, u"15", u"D15"}, ValveNameCase{15, u"16", u""},
                                           ValveNameCase{17, u"18", u""}, ValveNameCase{18, u"Cal 19", u""},
                                           ValveNameCase{19, u"21", u""}, ValveNameCase{24, u"26", u""},
                                           ValveNameCase{25, u"", u""}));

}  // namespace

}  // namespace VESTRA_TEST_FILE
