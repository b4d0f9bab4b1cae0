/*
 * Stores an action for each of six elevators with a common wait flag, and turns them into one
 * instrument record and into display text. Reading and writing go through the same fixed field
 * order, while Entries builds the text for both the detail line and the report.
 */
#include "scripts/steps/MoveElevatorStep.h"

#include "core/io/BinaryIO.h"
#include "core/text/Format.h"
#include "scripts/records/ElevatorBlock.h"
#include "scripts/records/Script4810.h"
#include "scripts/steps/StepStringIds.h"
#include "scripts/steps/StepTexts.h"

namespace {

// An unknown action gives an empty text, so its entry still shows the elevator number.
CStr ActionText(std::uint16_t action)
{
    switch (action) {
    case 0:
        return CStr(kStrLower);
    case 1:
        return CStr(kStrRaise);
    case 2:
        return CStr(kStrStop);
    default:
        return {};
    }
}

}  // namespace

CScrAnlMoveElevatorStep::CScrAnlMoveElevatorStep() { SetDefaults(); }

void CScrAnlMoveElevatorStep::SetDefaults()
{
    // Every elevator starts out used with action 2, stop, so a new step moves none of them.
    elevators.fill({1, 2, 0});
    waitUntilDone = 1;
}

// Six elevators of three 16-bit fields make 36 bytes, the wait flag adds 2, and one more byte is
// counted beyond the body.
std::size_t CScrAnlMoveElevatorStep::GetStoredSize() const { return 39; }

std::uint16_t CScrAnlMoveElevatorStep::ReadBody(std::istream& in)
{
    for (SElevator& elevator : elevators) {
        ReadLE(in, elevator.used);
        ReadLE(in, elevator.action);
        ReadLE(in, elevator.reserved);
    }
    ReadLE(in, waitUntilDone);
    return StreamOk(in);
}

// The reserved field is written back as it was read, which keeps the layout intact although the
// record and the texts don't use it.
std::uint16_t CScrAnlMoveElevatorStep::WriteBody(std::ostream& out) const
{
    for (const SElevator& elevator : elevators) {
        WriteLE(out, elevator.used);
        WriteLE(out, elevator.action);
        WriteLE(out, elevator.reserved);
    }
    WriteLE(out, waitUntilDone);
    return StreamOk(out);
}

bool CScrAnlMoveElevatorStep::HasEditor() const { return true; }
std::uint16_t CScrAnlMoveElevatorStep::GetTypeCode() const { return kStepMoveElevator; }

std::unique_ptr<CScrAnlStep> CScrAnlMoveElevatorStep::Clone() const
{
    return std::make_unique<CScrAnlMoveElevatorStep>(*this);
}

void CScrAnlMoveElevatorStep::AppendRecords(CScrScript4810& script, std::uint16_t, CRecordingRegistry*) const
{
    SScrElevatorBlock block;
    for (std::size_t i = 0; i < kElevators; ++i) {
        // Flags are reduced to true or false, and only the low byte of the action reaches the
        // record: 0x0102 would be sent as 2.
        block.elevators[i].used = elevators[i].used != 0;
        block.elevators[i].action = static_cast<std::uint8_t>(elevators[i].action & 0xFF);
    }
    block.waitUntilDone = waitUntilDone != 0 ? 1 : 0;
    script.AddRecord15(block);
}

CStr CScrAnlMoveElevatorStep::GetName() const { return CStr(kStrMoveElevatorName); }

// Unused elevators are skipped, and numbers shown start at 1. The separator follows each entry, so
// the wait text can be added directly; without the wait flag the result ends in a separator.
CStr CScrAnlMoveElevatorStep::Entries(const wchar_t* separator) const
{
    CStr text;
    for (std::size_t i = 0; i < kElevators; ++i) {
        if (elevators[i].used == 0)
            continue;
        text += LoadFormat(kFmtElevatorEntry) % (i + 1) % ActionText(elevators[i].action);
        text += CStr(separator);
    }
    if (waitUntilDone != 0)
        text += WaitUntilDoneText();
    return text;
}

// Line breaks give the detail line one row per elevator, while the report keeps its entries on one
// line.
CStr CScrAnlMoveElevatorStep::GetDetails() const { return Entries(L"\r\n"); }
CStr CScrAnlMoveElevatorStep::GetReportText() const { return Entries(L"   "); }
