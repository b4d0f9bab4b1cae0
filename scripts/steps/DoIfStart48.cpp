/*
 * Adapts the shared conditional start to the analyser by giving it the analyser's ids, upgrading
 * older stored conditions and writing the condition block to the script.
 */
#include "scripts/steps/DoIfStart48.h"

#include "scripts/records/Script4810.h"
#include "scripts/steps/StepStringIds.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"

namespace {

constexpr CScrAnlDoIfStart::SIds kAnalyserIds{kStepDoIfStart, kStepDoIfStop, kStrIfItemLabelBase, 30000, 1362, 1364};

}  // namespace

CScrAnlDoIfStart48::CScrAnlDoIfStart48() : CScrAnlDoIfStart(kAnalyserKind, kAnalyserIds) {}

std::uint16_t CScrAnlDoIfStart48::ReadBody(std::istream& in)
{
    const std::uint8_t version = GetVersionMember();
    // Defaults go in before the base class reads, so a field that an older body doesn't fill has a
    // defined value.
    if (version < 4)
        SetDefaults();
    if (!CScrAnlDoIfStart::ReadBody(in))
        return 0;
    // Versions 2 and 3 stored "don't care" as 2 or 3 and knew no "must be clear".
    if (version == 2 || version == 3) {
        // After the read, 2 and 3 become kDontCare and any other value, 0 included, becomes kSet.
        // Version 4 bodies must not pass through here, as they already use today's codes.
        for (std::int32_t& condition : GetShowIf().conditions)
            condition = (condition == 2 || condition == 3) ? CScrShowIfData::kDontCare : CScrShowIfData::kSet;
    }
    return StreamOk(in);
}

std::uint8_t CScrAnlDoIfStart48::GetVersion() const { return 4; }
std::unique_ptr<CScrAnlStep> CScrAnlDoIfStart48::Clone() const { return std::make_unique<CScrAnlDoIfStart48>(*this); }

void CScrAnlDoIfStart48::AppendRecords(CScrScript4810& script, std::uint16_t, CRecordingRegistry*) const
{
    script.AddIfCondition(GetConditionBlock32());
}
