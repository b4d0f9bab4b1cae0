// The member description of the Dubinin options: what the change record of a sample
// lists when a Dubinin option changes, under which name and with which texts.
#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/data/MemberOffset.h"
#include "isotherm/range/PressureRange.h"
#include "reports/micropore/DubininReportType.h"
#include "reports/micropore/DubininTextIds.h"

namespace {

using NMeta::NameWithNote;
using NMeta::TextOfId;

NMeta::NameFunction BoundName(unsigned int bound, unsigned int method)
{
    using namespace NDubininTextIds;
    return NameWithNote(TextOfId(kPressure), NMeta::JoinNames(TextOfId(bound), TextOfId(method)));
}

NMeta::NameFunction DubininPlotName(unsigned int page, unsigned int note)
{
    using namespace NDubininTextIds;
    return NameWithNote(TextOfId(kPlotOptions), NMeta::JoinNames(TextOfId(page), TextOfId(note)));
}

}  // namespace

void RegisterDubininReportTypeDescription()
{
    using namespace NDubininTextIds;
    if (FindTypeDescription(std::type_index(typeid(CDubininReportType))).describe)
        return;
    RegisterPressureRangeDescription();
    RegisterDubXIsoPlotDataDescription();
    RegisterDUBColumnArrayDescription();
    // Offsets are taken from an object that reads no file.
    const CDubininReportType t(nullptr, CDubininReportType::kOptionIndex);
    RegisterTypeDescription<CDubininReportType>(
        {},
        {
            NMeta::MemberArray<std::uint16_t, DUBFlagCount>(
                MemberOffset(t, t.methodSelection), TextOfId(kMethods), NMeta::MemberFlag(0, {}),
                [](std::uint32_t index) { return GetDUBFlagText(static_cast<EDUBFlagEnum>(index)); }),
            NMeta::MemberArray<std::uint16_t, DUBReportCount>(
                MemberOffset(t, t.reportSelection), TextOfId(kPages), NMeta::MemberFlag(0, {}),
                [](std::uint32_t index) { return GetDUBReportText(static_cast<EDUBReportEnum>(index)); }),
            NMeta::MemberArray<double, DUBDoubleCount>(
                MemberOffset(t, t.astakhovExponent), TextOfId(kParameter), NMeta::MemberReal(0, {}),
                [](std::uint32_t index) { return GetDUBDoubleText(static_cast<EDUBDoubleEnum>(index)); }),
            NMeta::MemberRecord<CPlotData>(MemberOffset(t, t.distributionPlot),
                                           DubininPlotName(kMicropore, kDistribution)),
            NMeta::MemberRecord<CDubXIsoPlotData>(MemberOffset(t, t.fitPlot), DubininPlotName(kPlots, kLinearisation)),
            NMeta::MemberReal(MemberOffset(t, t.radushkevichRange[0]), BoundName(kLower, kRadushkevich)),
            NMeta::MemberReal(MemberOffset(t, t.radushkevichRange[1]), BoundName(kUpper, kRadushkevich)),
            NMeta::MemberReal(MemberOffset(t, t.astakhovRange[0]), BoundName(kLower, kAstakhov)),
            NMeta::MemberReal(MemberOffset(t, t.astakhovRange[1]), BoundName(kUpper, kAstakhov)),
            NMeta::MemberRecord<CDUBColumnArray>(MemberOffset(t, t.columns), TextOfId(kColumns)),
            NMeta::MemberRecord<AdsParameters>(MemberOffset(t, t.affinityCoefficients), TextOfId(kCoefficients)),
            NMeta::MemberRecord<CPressureRange>(MemberOffset(t, *t.GetPressureRange()),
                                                NameWithNote(TextOfId(kRange), TextOfId(kPressure))),
        });
}
