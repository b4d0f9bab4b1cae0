/*
 * Starts a recording: it stores the channel selection and sampling interval, reads two older
 * layouts as well, and writes the start records through the script's registry. The selection
 * itself lives in the base class's data, so this step adds only the interval and the rules for its
 * block. An insert is refused while an earlier record block is open, and the matching stop step is
 * made here.
 */
#include "scripts/steps/RecordStartStep.h"

#include "core/io/BinaryIO.h"
#include "core/text/Format.h"
#include "scripts/editing/ControlSteps.h"
#include "scripts/records/Script4810.h"
#include "scripts/steps/StepStringIds.h"
#include "scripts/steps/StepTexts.h"

namespace {

// Channels a version-2 body may not keep, and the channels a version-1 body holds.
constexpr std::size_t kDroppedByVersion2[] = {33, 35};
constexpr std::size_t kStartVersion1Channels = 33;
constexpr std::size_t kStartVersion2Channels = 45;

}  // namespace

CScrAnlRecordStart::CScrAnlRecordStart() : CScrAnlRecordingStep(CStr(L"Continuous")) { SetDefaults(); }

void CScrAnlRecordStart::SetDefaults()
{
    data.SetDefaults();
    intervalSeconds = 1.0;
}

// The interval takes eight bytes, and one more is counted beyond the body.
std::size_t CScrAnlRecordStart::GetStoredSize() const { return data.GetStoredSize() + 9; }

std::uint16_t CScrAnlRecordStart::ReadBody(std::istream& in)
{
    const std::uint8_t version = GetVersionMember();
    if (version >= 3) {
        data.Read(in);
        ReadLE(in, intervalSeconds);
        return StreamOk(in);
    }
    SOldSelection old;
    old.name.ReadAnsi(in, kOldNameBytes);
    // In the old layouts the interval lies between the name and the flags, so it has to be read
    // between them.
    ReadLE(in, intervalSeconds);
    // A failed read returns before ApplyOld, so the old selection is not applied from a partial
    // body.
    if (!ReadOldFlags(in, version == 2 ? kStartVersion2Channels : kStartVersion1Channels, old))
        return 0;
    // Clears the flags before ApplyOld passes them on. Version 1 needs no such step: its 33 flags
    // fill indexes 0 to 32, so 33 and 35 are still 0.
    if (version == 2) {
        for (const std::size_t channel : kDroppedByVersion2)
            old.flags[channel] = 0;
    }
    ApplyOld(old);
    return StreamOk(in);
}

std::uint16_t CScrAnlRecordStart::WriteBody(std::ostream& out) const
{
    data.Write(out);
    WriteLE(out, intervalSeconds);
    return StreamOk(out);
}

std::uint8_t CScrAnlRecordStart::GetVersion() const { return 3; }
std::uint16_t CScrAnlRecordStart::GetTypeCode() const { return kStepRecordStart; }
std::unique_ptr<CScrAnlStep> CScrAnlRecordStart::Clone() const { return std::make_unique<CScrAnlRecordStart>(*this); }

// The lambda holds references to local names, which is fine because WithRegistry calls it before
// returning.
void CScrAnlRecordStart::AppendRecords(CScrScript4810& script, std::uint16_t, CRecordingRegistry* registry) const
{
    WithRegistry(registry, [&](const CRecordingRegistry& recordings) {
        data.AppendStartRecords(script, recordings, intervalSeconds);
    });
}

// With the steps start, stop, wait, position 1 is refused because one start is still open, while
// position 2 is allowed.
bool CScrAnlRecordStart::MayInsert(Steps steps, std::size_t position) const
{
    return AllBlocksClosedBefore(steps, position, &CScrAnlStep::IsRecordStart, &CScrAnlStep::IsRecordStop);
}

CStr CScrAnlRecordStart::GetName() const { return CStr(kStrRecordStartName); }

CStr CScrAnlRecordStart::GetDescription() const
{
    return LoadFormat(kFmtRecordStartList) % data.name % TimeText(intervalSeconds);
}

CStr CScrAnlRecordStart::GetDetails() const
{
    return CStr(LoadFormat(kFmtRecordStartDetails) % data.name % TimeText(intervalSeconds)) +
           data.GetChannelListText();
}

CStr CScrAnlRecordStart::GetReportText() const { return GetDetails(); }
bool CScrAnlRecordStart::IsRecordStart() const { return true; }

std::unique_ptr<CScrAnlStep> CScrAnlRecordStart::CreateClosingStep() const
{
    return std::make_unique<CScrAnlRecordStop>(kStepRecordStop);
}
