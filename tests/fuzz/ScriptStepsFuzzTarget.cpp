/*
 * Turns one input into one script step and checks that its stored form is stable. FuzzScriptSteps
 * takes the kind and the option from the first byte and hands the rest to Exercise. That reads it
 * into a step from MakeStep, compares the bytes written by the step, its read-back and its clone,
 * then calls the text getters and the record output. The seed maker numbers its seeds from the
 * same kind table.
 */
#include "tests/fuzz/ScriptStepsFuzzTarget.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>

#include "core/options/OptionFlags.h"
#include "scripts/records/Script4810.h"
#include "scripts/steps/AnlValveConfigs.h"
#include "scripts/steps/MoveElevatorStep.h"
#include "scripts/steps/ServoSteps.h"
#include "scripts/steps/SetDegasTempStep.h"
#include "scripts/steps/WaitStep.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

// The built step kinds in type-code order.
constexpr std::array<std::uint16_t, 8> kKinds{kStepDegasSetServo, kStepAnalysisSetServo, kStepDegasSetValves,
                                              kStepSetValves,     kStepSetDegasTemp,     kStepMoveElevator,
                                              kStepWait,          kStepSelectValve};

// The default case stands for kStepSelectValve, the one entry of kKinds without its own case. A
// kind added to kKinds also needs a case here.
std::unique_ptr<CScrAnlStep> MakeStep(std::uint16_t code)
{
    switch (code) {
    case kStepDegasSetServo:
        return std::make_unique<CScrAnlDegasSetServoStep>();
    case kStepAnalysisSetServo:
        return std::make_unique<CScrAnlAnalysisSetServoStep>();
    case kStepDegasSetValves:
        return std::make_unique<NScrSetValves::CStep>(std::make_shared<const CScrDegSetValvesConfig>());
    case kStepSetValves:
        return std::make_unique<NScrSetValves::CStep>(std::make_shared<const CScrAnlSetValvesConfig>());
    case kStepSetDegasTemp:
        return std::make_unique<CScrAnlSetDegasTempStep>();
    case kStepMoveElevator:
        return std::make_unique<CScrAnlMoveElevatorStep>();
    case kStepWait:
        return std::make_unique<CScrAnlWaitStep>();
    default:
        return std::make_unique<NScrSelectValve::CStep>(std::make_shared<const CScrAnlSelectValveConfig>());
    }
}

std::string Stored(const CScrAnlStep& step)
{
    std::ostringstream out;
    Check(step.Write(out) != 0, "a step writes");
    return out.str();
}

void Exercise(std::uint16_t code, const std::string& bytes)
{
    const auto step = MakeStep(code);
    Check(step->GetTypeCode() == code, "the step has its type code");
    std::istringstream in(bytes);
    // The result is not checked, since arbitrary bytes may fail to read. Whatever state the step
    // is left in must still pass every check below.
    step->Read(in);

    const std::string written = Stored(*step);
    Check(written.size() == step->GetStoredSize(), "the stored size is what is written");
    const auto again = MakeStep(code);
    std::istringstream back(written);
    Check(again->Read(back) != 0, "what is written reads back");
    // The reference is what the step wrote, not the input: a cut or older record need not come
    // back out as it went in.
    Check(Stored(*again) == written, "what reads back writes the same bytes");
    Check(Stored(*step->Clone()) == written, "a clone writes the same bytes");

    step->GetName();
    step->GetDescription();
    step->GetDetails();
    step->GetReportText();
    step->GetRunningText(0);
    step->GetPromptText(0x21);
    double time = 0;
    step->GetWaitSeconds(time);
    step->GetWaitMinutes(time);

    CScrScript4810 script(1024);
    step->AppendRecords(script, 7, nullptr);
    Check(!script.IsOverflow(), "one step's records fit a manual command's buffer");
    Check(script.GetUsedLength() <= 8 + 296, "a step writes at most one record");
}

}  // namespace

int FuzzScriptSteps(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // Bit 7 does not disturb the kind, because with eight kinds the remainder keeps only the low
    // three bits: 0x85 sets the option and gives 133 % 8 = 5, kStepMoveElevator.
    const bool noDegas = (data[0] & 0x80) != 0;
    if (noDegas)
        SetOption(kNoDegasSideOption);
    else
        ClearOption(kNoDegasSideOption);
    Exercise(kKinds[data[0] % kKinds.size()], std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    // The option outlives the call, so it is cleared for whatever runs next in the process.
    ClearOption(kNoDegasSideOption);
    return 0;
}

std::vector<std::pair<std::string, std::string>> MakeScriptStepsSeeds()
{
    std::vector<std::pair<std::string, std::string>> seeds;
    for (std::size_t i = 0; i < kKinds.size(); ++i) {
        const auto step = MakeStep(kKinds[i]);
        const std::string stored = Stored(*step);
        seeds.emplace_back("seed-" + std::to_string(kKinds[i]), std::string(1, static_cast<char>(i)) + stored);
        // The same record one version older (a shorter body for some kinds).
        std::string older = stored;
        // A record of version 3 gives a second seed marked 2; version 1 has no older one to try.
        // The index with 0x80 added still picks the same kind.
        if (static_cast<std::uint8_t>(older[0]) > 1) {
            older[0] = static_cast<char>(older[0] - 1);
            seeds.emplace_back("seed-" + std::to_string(kKinds[i]) + "-older",
                               std::string(1, static_cast<char>(i | 0x80)) + older);
        }
    }
    return seeds;
}
