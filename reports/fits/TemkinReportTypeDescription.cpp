// The member description of the Temkin options: what the change record of a sample lists
// when a Temkin option changes, under which caption.
#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/data/MemberOffset.h"
#include "reports/fits/FitReportTexts.h"
#include "reports/fits/TemkinReportType.h"
#include "reports/framework/ReportTypeTexts.h"

namespace {

// Builds one list that ties each Temkin option, by its offset in the object, to a caption, and
// registers it for the type. The offsets are measured on a sample object made for that purpose, so
// the list holds for other objects of the same type. The fixed members come first, then the
// auxiliary flags from a loop, and the pressure range last. A lookup at the start makes a repeated
// call return without building anything.
constexpr unsigned int kTemkinTypeText = 3414;
constexpr unsigned int kHeatText = 8809;
constexpr unsigned int kOptionText = 3552;
constexpr unsigned int kAuxTexts[] = {3610, 3611, 3612};

}  // namespace

void RegisterTemkinReportTypeDescription()
{
    using NMeta::NameWithNote;
    using NMeta::TextOfId;
    if (FindTypeDescription(std::type_index(typeid(CTemkinReportType))).describe)
        return;
    // Offsets are taken from an object that reads no file.
    const CTemkinReportType t(nullptr, CTemkinReportType::kOptionIndex);
    // An "entered" flag and its value share the same base text, so the note added to the flag's
    // caption is what tells the two entries apart.
    std::vector<NMeta::SMemberInfo> members{
        NMeta::MemberFlag(MemberOffset(t, t.useMonolayerCapacity),
                          NameWithNote(TextOfId(NFitTexts::kCapacityText), TextOfId(NFitTexts::kEnteredText))),
        NMeta::MemberQuantity<DMonolayerCapacity>(MemberOffset(t, t.monolayerCapacity),
                                                  TextOfId(NFitTexts::kCapacityText)),
        NMeta::MemberFlag(MemberOffset(t, t.useReferenceHeat),
                          NameWithNote(TextOfId(kHeatText), TextOfId(NFitTexts::kEnteredText))),
        NMeta::MemberQuantity<DHeatOfAdsorption>(MemberOffset(t, t.referenceHeat), TextOfId(kHeatText)),
        NMeta::MemberFlag(MemberOffset(t, t.showResults), TextOfId(NFitTexts::kTableText)),
        NMeta::MemberFlag(MemberOffset(t, t.showTemkinPlot), TextOfId(NFitTexts::kGraphText)),
        NMeta::MemberRecord<CPlotData>(
            MemberOffset(t, t.temkinPlot),
            NameWithNote(TextOfId(NFitTexts::kPlotOptionsText), TextOfId(NFitTexts::kGraphText))),
        NMeta::MemberFlag(MemberOffset(t, t.showIsothermPlot), TextOfId(NFitTexts::kIsothermPlotText)),
        NMeta::MemberRecord<CPlotData>(
            MemberOffset(t, t.isothermPlot),
            NameWithNote(TextOfId(NFitTexts::kPlotOptionsText), TextOfId(NReportTypeTexts::kIsothermPlot))),
    };
    // The loop reads one caption per flag, so kAuxTexts needs at least kAuxFlagCount entries; a
    // new flag needs its text added there too.
    for (int i = 0; i < CTemkinReportType::kAuxFlagCount; ++i)
        members.push_back(NMeta::MemberFlag(MemberOffset(t, t.auxFlags[static_cast<std::size_t>(i)]),
                                            NameWithNote(TextOfId(kOptionText), TextOfId(kAuxTexts[i]))));
    // The range is reached through its getter, and the offset has meaning only while the range is
    // stored inside the report type object itself.
    members.push_back(NMeta::MemberRecord<CPressureRange>(
        MemberOffset(t, *t.GetPressureRange()),
        NameWithNote(TextOfId(NFitTexts::kRangeText), TextOfId(NFitTexts::kPressureText))));
    RegisterTypeDescription<CTemkinReportType>(TextOfId(kTemkinTypeText), std::move(members));
}
