// The member description of the Temkin options: what the change record of a sample lists
// when a Temkin option changes, under which caption.
#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/data/MemberOffset.h"
#include "reports/fits/TemkinReportType.h"
#include "reports/framework/ReportTypeTexts.h"

namespace {

constexpr unsigned int kTypeText = 3414;
constexpr unsigned int kCapacityText = 8808;
constexpr unsigned int kHeatText = 8809;
constexpr unsigned int kEnteredText = 3460;
constexpr unsigned int kResultsText = 3567;
constexpr unsigned int kGraphText = 3568;
constexpr unsigned int kPlotOptionsText = 3569;
constexpr unsigned int kIsothermPlotText = 3580;
constexpr unsigned int kOptionText = 3552;
constexpr unsigned int kAuxTexts[] = {3610, 3611, 3612};
constexpr unsigned int kRangeText = 3566;
constexpr unsigned int kPressureText = 3514;

}  // namespace

void RegisterTemkinReportTypeDescription()
{
    using NMeta::NameWithNote;
    using NMeta::TextOfId;
    if (FindTypeDescription(std::type_index(typeid(CTemkinReportType))).describe)
        return;
    // Offsets are taken from an object that reads no file.
    const CTemkinReportType t(nullptr, CTemkinReportType::kOptionIndex);
    std::vector<NMeta::SMemberInfo> members{
        NMeta::MemberFlag(MemberOffset(t, t.useMonolayerCapacity),
                          NameWithNote(TextOfId(kCapacityText), TextOfId(kEnteredText))),
        NMeta::MemberQuantity<DMonolayerCapacity>(MemberOffset(t, t.monolayerCapacity), TextOfId(kCapacityText)),
        NMeta::MemberFlag(MemberOffset(t, t.useReferenceHeat),
                          NameWithNote(TextOfId(kHeatText), TextOfId(kEnteredText))),
        NMeta::MemberQuantity<DHeatOfAdsorption>(MemberOffset(t, t.referenceHeat), TextOfId(kHeatText)),
        NMeta::MemberFlag(MemberOffset(t, t.showResults), TextOfId(kResultsText)),
        NMeta::MemberFlag(MemberOffset(t, t.showTemkinPlot), TextOfId(kGraphText)),
        NMeta::MemberRecord<CPlotData>(MemberOffset(t, t.temkinPlot),
                                       NameWithNote(TextOfId(kPlotOptionsText), TextOfId(kGraphText))),
        NMeta::MemberFlag(MemberOffset(t, t.showIsothermPlot), TextOfId(kIsothermPlotText)),
        NMeta::MemberRecord<CPlotData>(
            MemberOffset(t, t.isothermPlot),
            NameWithNote(TextOfId(kPlotOptionsText), TextOfId(NReportTypeTexts::kIsothermPlot))),
    };
    for (int i = 0; i < CTemkinReportType::kAuxFlagCount; ++i)
        members.push_back(NMeta::MemberFlag(MemberOffset(t, t.auxFlags[static_cast<std::size_t>(i)]),
                                            NameWithNote(TextOfId(kOptionText), TextOfId(kAuxTexts[i]))));
    members.push_back(NMeta::MemberRecord<CPressureRange>(MemberOffset(t, *t.GetPressureRange()),
                                                          NameWithNote(TextOfId(kRangeText), TextOfId(kPressureText))));
    RegisterTypeDescription<CTemkinReportType>(TextOfId(kTypeText), std::move(members));
}
