// The member description of the Dubinin options: what the change record of a sample
// lists when a Dubinin option changes, under which name and with which texts.
#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/data/MemberOffset.h"
#include "isotherm/range/PressureRange.h"
#include "reports/micropore/DubininReportType.h"

namespace {

using NMeta::NameWithNote;
using NMeta::TextOfId;

constexpr unsigned int kMethods = 3561;
constexpr unsigned int kPages = 33050;  // in place of 3564
constexpr unsigned int kParameter = 33053;  // in place of 3475
constexpr unsigned int kPlotOptions = 3569;
constexpr unsigned int kMicropore = 33058;  // in place of 8815
constexpr unsigned int kDistribution = 33057;  // in place of 3581
constexpr unsigned int kPlots = 33055;  // in place of 3580
constexpr unsigned int kLinearisation = 33056;  // in place of 3579
constexpr unsigned int kPressure = 3514;
constexpr unsigned int kLower = 3549;
constexpr unsigned int kUpper = 3550;
constexpr unsigned int kAstakhov = 8789;
constexpr unsigned int kRadushkevich = 8790;
constexpr unsigned int kColumns = 3589;
constexpr unsigned int kCoefficients = 33060;  // in place of 3468
constexpr unsigned int kRange = 3566;

NMeta::NameFunction BoundName(unsigned int bound, unsigned int method)
{
    return NameWithNote(TextOfId(kPressure), NMeta::JoinNames(TextOfId(bound), TextOfId(method)));
}

NMeta::NameFunction PlotName(unsigned int page, unsigned int note)
{
    return NameWithNote(TextOfId(kPlotOptions), NMeta::JoinNames(TextOfId(page), TextOfId(note)));
}

}  // namespace

void RegisterDubininReportTypeDescription()
{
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
            NMeta::MemberRecord<CPlotData>(MemberOffset(t, t.distributionPlot), PlotName(kMicropore, kDistribution)),
            NMeta::MemberRecord<CDubXIsoPlotData>(MemberOffset(t, t.fitPlot), PlotName(kPlots, kLinearisation)),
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
