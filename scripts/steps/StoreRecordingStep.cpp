#include "scripts/steps/StoreRecordingStep.h"

#include "core/text/Format.h"
#include "scripts/records/Script4810.h"
#include "scripts/steps/StepStringIds.h"
#include "scripts/steps/StepTexts.h"

namespace {

constexpr int kStoreAnsiTextBytes = 128;
constexpr std::size_t kStoreVersion1Channels = 36;
constexpr std::size_t kStoreVersion2Channels = 45;
// Channels 17 and 18 moved to 33 and 34: version 2 drops them, a version-1 body's
// choice of them carries over to the new places.
constexpr std::size_t kMovedFrom[] = {17, 18};
constexpr std::size_t kMovedTo[] = {33, 34};
constexpr int kFirstPromptCode = 0x21;

}  // namespace

CScrAnlStoreRecording::CScrAnlStoreRecording() : CScrAnlRecordingStep(CStr(L"Store")) { SetDefaults(); }

void CScrAnlStoreRecording::SetDefaults()
{
    data.SetDefaults();
    for (CStr& text : texts)
        text.Empty();
}

std::size_t CScrAnlStoreRecording::GetStoredSize() const
{
    std::size_t size = data.GetStoredSize() + 1;
    for (const CStr& text : texts)
        size += static_cast<std::size_t>(text.GetStreamSize());
    return size;
}

std::uint16_t CScrAnlStoreRecording::ReadBody(std::istream& in)
{
    const std::uint8_t version = GetVersionMember();
    if (version >= 3) {
        data.Read(in);
        for (CStr& text : texts)
            ReadStoredText(in, text);
        return StreamOk(in);
    }
    SOldSelection old;
    old.name.ReadAnsi(in, kOldNameBytes);
    if (!ReadOldFlags(in, version == 2 ? kStoreVersion2Channels : kStoreVersion1Channels, old))
        return 0;
    for (std::size_t i = 0; i < std::size(kMovedFrom); ++i) {
        if (version == 2)
            old.flags[kMovedFrom[i]] = 0;
        else if (old.flags[kMovedFrom[i]] != 0)
            old.flags[kMovedTo[i]] = 1;
    }
    ApplyOld(old);
    for (CStr& text : texts)
        text.ReadAnsi(in, kStoreAnsiTextBytes);
    return StreamOk(in);
}

std::uint16_t CScrAnlStoreRecording::WriteBody(std::ostream& out) const
{
    data.Write(out);
    for (const CStr& text : texts)
        text.Write(out);
    return StreamOk(out);
}

std::uint8_t CScrAnlStoreRecording::GetVersion() const { return 3; }
std::uint16_t CScrAnlStoreRecording::GetTypeCode() const { return kStepStoreRecording; }

std::unique_ptr<CScrAnlStep> CScrAnlStoreRecording::Clone() const
{
    return std::make_unique<CScrAnlStoreRecording>(*this);
}

void CScrAnlStoreRecording::AppendRecords(CScrScript4810& script, std::uint16_t, CRecordingRegistry* registry) const
{
    WithRegistry(registry, [&](const CRecordingRegistry& recordings) { data.AppendStoreRecords(script, recordings); });
}

CStr CScrAnlStoreRecording::GetName() const { return CStr(kStrStoreRecordingName); }
CStr CScrAnlStoreRecording::GetDescription() const { return LoadFormat(kFmtStoreRecordingList) % data.name; }

CStr CScrAnlStoreRecording::GetDetails() const
{
    return CStr(LoadFormat(kFmtStoreRecordingDetails) % data.name) + data.GetChannelListText() + L".";
}

CStr CScrAnlStoreRecording::GetReportText() const { return GetDetails(); }

CStr CScrAnlStoreRecording::GetPromptText(int code) const
{
    const int index = code - kFirstPromptCode;
    return index >= 0 && index < static_cast<int>(texts.size()) ? texts[static_cast<std::size_t>(index)] : CStr();
}
