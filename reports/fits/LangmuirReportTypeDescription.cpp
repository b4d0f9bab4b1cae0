// The member description of the Langmuir options: what the change record of a sample
// lists when a Langmuir option changes, under which caption and with which texts.
#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/data/MemberOffset.h"
#include "core/quantities/QuantityTypes.h"
#include "reports/fits/BETLangmuirDescriptionTexts.h"
#include "reports/fits/LangmuirReportType.h"
#include "reports/fits/LangmuirTexts.h"
#include "reports/framework/ReportTypeTexts.h"

namespace {

// The constants are numbers of stored texts, turned into a caption through TextOfId or CStr. The
// autoscale text is shared by both axes: the plot description appends ", X" or ", Y" to it.
constexpr unsigned int kLangmuirTypeText = 3404;
constexpr unsigned int kLangmuirPlotOptionsText = 3569;
constexpr unsigned int kResultsPageText = 3567;
constexpr unsigned int kLangmuirPlotText = 3568;
constexpr unsigned int kShowIsothermPlotText = 3580;
constexpr unsigned int kAutoscaleText = 3573;
constexpr unsigned int kOverlayText = 3559;
constexpr unsigned int kMinimumText = 3574;
constexpr unsigned int kMaximumText = 3575;

// A fit bound is kept as a plain number; it is described as the absolute pressure it is.
NMeta::SMemberInfo AbsolutePressureBound(std::uint32_t offset, NMeta::NameFunction name)
{
    // The quantity's offset is 0 because its describe is never pointed into the options object; it
    // is handed the address of a finished DPressureAbs further down. Only the outer bound carries
    // the real member offset.
    NMeta::SMemberInfo quantity = NMeta::MemberQuantity<DPressureAbs>(0, name);
    NMeta::SMemberInfo bound;
    // The name is moved only after the quantity has been built from it; in the opposite order the
    // quantity would be given a moved-from name.
    bound.name = std::move(name);
    bound.offset = offset;
    // The quantity is captured by copy, since the local one is gone by the time the description is
    // used.
    bound.describe = [quantity](const NMeta::SMemberDesc& desc, NMeta::STypeValue& node) -> NMeta::STypeValue& {
        // With no address there is no double to read, so the node goes to AppendElementValue
        // before the cast below can dereference it.
        if (desc.address == nullptr)
            return AppendElementValue(desc, node);
        DPressureAbs value;
        // The member is a bare double, not a DPressureAbs, so its number is copied into a
        // temporary of that type. Describing the member's address directly as a quantity would
        // read a plain number as an object.
        value.SetRawValue(*static_cast<const double*>(desc.address));
        return quantity.describe(NMeta::SMemberDesc{&value, desc.name}, node);
    };
    return bound;
}

// Describes the plot scaling as a type of its own, so that both plots of the report can list it as
// a record under their own captions.
void RegisterPlotOptionsDescription()
{
    using NMeta::TextOfId;
    // A default object that serves only to measure member offsets; its values are not used.
    const SLangmuirPlotOptions p;
    RegisterTypeDescription<SLangmuirPlotOptions>(
        TextOfId(kLangmuirPlotOptionsText),
        {
            NMeta::MemberFlag(MemberOffset(p, p.xAutomatic), [] { return CStr(kAutoscaleText) + L", X"; }),
            NMeta::MemberFlag(MemberOffset(p, p.yAutomatic), [] { return CStr(kAutoscaleText) + L", Y"; }),
            NMeta::MemberFlag(MemberOffset(p, p.showOverlays), TextOfId(kOverlayText)),
            NMeta::MemberRecord<CVXPoint>(MemberOffset(p, p.minimum), TextOfId(kMinimumText)),
            NMeta::MemberRecord<CVXPoint>(MemberOffset(p, p.maximum), TextOfId(kMaximumText)),
        });
}

}  // namespace

void RegisterLangmuirReportTypeDescription()
{
    using NMeta::NameWithNote;
    using NMeta::TextOfId;
    using NBETLangmuirDescription::kLowerText;
    using NBETLangmuirDescription::kPressureText;
    using NBETLangmuirDescription::kRangeText;
    using NBETLangmuirDescription::kStepsText;
    using NBETLangmuirDescription::kTableText;
    using NBETLangmuirDescription::kUpperText;
    // A description that already has its describe function marks an earlier call. Leaving here
    // also skips the plot options below, so the two descriptions are registered together or not at
    // all.
    if (FindTypeDescription(std::type_index(typeid(CLangmuirReportType))).describe)
        return;
    RegisterPlotOptionsDescription();
    // Offsets are taken from an object that reads no file.
    const CLangmuirReportType l(nullptr, CLangmuirReportType::kOptionIndex);
    // The function is a friend of the class because it takes the offsets of private members. The
    // pressure range is reached through GetPressureRange, so its offset holds only while that
    // range lies inside the report object itself. The two plot records have the same type and are
    // told apart by the note in their names.
    RegisterTypeDescription<CLangmuirReportType>(
        TextOfId(kLangmuirTypeText),
        {
            NMeta::MemberRecord<SLangmuirPlotOptions>(
                MemberOffset(l, l.m_langmuirPlot),
                NameWithNote(TextOfId(kLangmuirPlotOptionsText), TextOfId(kLangmuirPlotText))),
            NMeta::MemberFlag(MemberOffset(l, l.m_showResultsPage), TextOfId(kResultsPageText)),
            NMeta::MemberFlag(MemberOffset(l, l.m_showLangmuirPlot), TextOfId(kLangmuirPlotText)),
            NMeta::MemberFlag(MemberOffset(l, l.m_showIsothermPlot), TextOfId(kShowIsothermPlotText)),
            NMeta::MemberRecord<SLangmuirPlotOptions>(
                MemberOffset(l, l.m_isothermPlot),
                NameWithNote(TextOfId(kLangmuirPlotOptionsText), TextOfId(NReportTypeTexts::kIsothermPlot))),
            NMeta::MemberRecord<CPressureTable>(MemberOffset(l, l.m_reportPressures),
                                                NameWithNote(TextOfId(kTableText), TextOfId(kStepsText))),
            NMeta::MemberRecord<CPressureRange>(MemberOffset(l, *l.GetPressureRange()),
                                                NameWithNote(TextOfId(kPressureText), TextOfId(kRangeText))),
            AbsolutePressureBound(MemberOffset(l, l.m_fitMinimum),
                                  NameWithNote(TextOfId(NLangmuirTexts::kFit), TextOfId(kLowerText))),
            AbsolutePressureBound(MemberOffset(l, l.m_fitMaximum),
                                  NameWithNote(TextOfId(NLangmuirTexts::kFit), TextOfId(kUpperText))),
            NMeta::MemberFlag(MemberOffset(l, l.m_useReportPressures), TextOfId(kTableText)),
        });
}
