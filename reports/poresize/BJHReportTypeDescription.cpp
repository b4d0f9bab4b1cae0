// The member descriptions of the BJH and Dollimore-Heal options: what the change
// record of a sample lists when one of them changes, under which name and with which
// texts, in the order the descriptions list them.
#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/data/MemberOffset.h"
#include "reports/poresize/BJHReportTypes.h"
#include "reports/poresize/BJHTextIds.h"
#include "reports/poresize/BJHTexts.h"
#include "reports/model/plot/BJHPlotTexts.h"

namespace {

// Names of the four final types, handed to TextOfId at registration. The shared options base gets
// an empty name instead.
constexpr unsigned int kBJHAdsorptionType = 3406;
constexpr unsigned int kBJHDesorptionType = 3407;
constexpr unsigned int kDHAdsorptionType = 3420;
constexpr unsigned int kDHDesorptionType = 3421;
using NBJHPlotTexts::kPore;

// Describes a final type as its own name plus one unnamed base part, CBJHBaseReportType. The
// options are therefore listed in one place, the base's description, and a member added there
// shows up for all four types.
template <class Type>
void RegisterBJHFinalType(unsigned int typeText)
{
    RegisterTypeDescription<Type>(NMeta::TextOfId(typeText),
                                  {NMeta::MemberBasePart<Type, CBJHBaseReportType>({})});
}

// "text (pore, note)"
NMeta::NameFunction PoreName(unsigned int text, unsigned int note)
{
    // The first text stands outside the note, pore and the second text inside it.
    // PoreName(kAveragePoreWidth, kLowerLimit) thus puts text 3642 in front and joins kPore with
    // text 3549 as its note, which keeps the two diameter limits apart in the record.
    return NMeta::NameWithNote(NMeta::TextOfId(text), NMeta::JoinNames(NMeta::TextOfId(kPore), NMeta::TextOfId(note)));
}

}  // namespace

// Registers the column array, the options base and the four final types that refer to it. The
// guard asks for the base type only, and the base is registered by this function among the others,
// so its presence stands for the whole set.
void RegisterBJHReportTypeDescriptions()
{
    using namespace NBJHTextIds;
    using NMeta::NameWithNote;
    using NMeta::TextOfId;
    // The first description stays; a repeated call makes no object.
    if (FindTypeDescription(std::type_index(typeid(CBJHBaseReportType))).describe)
        return;
    // The m_columns entry below describes its member as a BJHColumnArray record; this call
    // supplies the description of that type.
    RegisterBJHColumnArrayDescription();
    RegisterBJHFinalType<CBJHAdReportType>(kBJHAdsorptionType);
    // Offsets are taken from an object that reads no file.
    const CBJHAdReportType object(nullptr, CBJHBaseReportType::kOptionIndex);
    // Seen through the base reference, the offsets are taken relative to CBJHBaseReportType and
    // not to the adsorption type. That is what lets one list serve all four types, whichever of
    // them supplied the object.
    const CBJHBaseReportType& t = object;
    // The describer must match the stored width of its member: ECumPlotDataEnum has 16 bits and
    // takes MemberEnum16, so an enumeration that changes its underlying type needs another
    // describer here. Array elements are described at offset 0 without a name, because the array
    // adds the place and the index text: switch 0 of m_reportSelection is named as the tabular
    // page, 1 to 6 as graphs, 7 as the summary. The pressure range is reached by its accessor, and
    // its offset means something only while the range lies inside the report object.
    RegisterTypeDescription<CBJHBaseReportType>(
        {},
        {
            NMeta::MemberEnum32(MemberOffset(t, t.m_thicknessEquation), TextOfId(kThicknessCurve),
                                [](int value) { return ThicknessTypeText(value); }),
            NMeta::MemberRecord<HalseyEquation>(MemberOffset(t, t.m_halsey), TextOfId(kHalsey)),
            NMeta::MemberRecord<HarkinsEquation>(MemberOffset(t, t.m_harkins), TextOfId(kHarkins)),
            NMeta::MemberRecord<CCarbonEquation>(MemberOffset(t, t.m_carbon), TextOfId(kCarbon)),
            NMeta::MemberRecord<BroekhoffDeBoerEquation>(MemberOffset(t, t.m_broekhoff), TextOfId(kBroekhoff)),
            NMeta::MemberRecord<UserDefinedEquation>(MemberOffset(t, t.m_user), TextOfId(kUserDefined)),
            NMeta::MemberRecord<KrukJaroniecSayariEquation>(MemberOffset(t, t.m_kjs), TextOfId(kKrukJaroniecSayari)),
            NMeta::MemberReal(MemberOffset(t, t.m_poreDiameterMin), PoreName(kAveragePoreWidth, kLowerLimit)),
            NMeta::MemberReal(MemberOffset(t, t.m_poreDiameterMax), PoreName(kAveragePoreWidth, kUpperLimit)),
            NMeta::MemberReal(MemberOffset(t, t.m_poreFraction), NameWithNote(TextOfId(kFraction), TextOfId(kPore))),
            NMeta::MemberArray<std::uint16_t, BJHReportCount>(
                MemberOffset(t, t.m_reportSelection), TextOfId(kPages), NMeta::MemberFlag<std::int16_t>(0, {}),
                [](std::uint32_t index) { return GetBJHReportText(static_cast<int>(index)); }),
            NMeta::MemberEnum16(MemberOffset(t, t.m_tabularIntervals), TextOfId(kTabularReport),
                                [](int value) { return GetBJHTabularReportText(value); }),
            NMeta::MemberFlag<std::int16_t>(MemberOffset(t, t.m_smoothDerivative), TextOfId(kSmoothing)),
            NMeta::MemberEnum32(MemberOffset(t, t.m_correction), TextOfId(kCorrection),
                                [](int value) { return GetBJHCorrectionText(value); }),
            NMeta::MemberEnum16(MemberOffset(t, t.m_cumulativeFromSmall), TextOfId(NBJHPlotTexts::kCumulative),
                                [](int value) { return GetCumPlotDataText(value); }),
            NMeta::MemberTable<CFixedPoreTable>(MemberOffset(t, t.m_fixedPoreTable),
                                                NameWithNote(TextOfId(kFixedPoreTable), TextOfId(kPore)),
                                                NMeta::MemberRecord<CFixedPoreData>(0, {})),
            NMeta::MemberRecord<AdsParameters>(MemberOffset(t, t.m_adsorbateParameters), TextOfId(kAdsorbateFactors)),
            NMeta::MemberRecord<BJHColumnArray>(MemberOffset(t, t.m_columns), TextOfId(kColumns)),
            NMeta::MemberArray<CBJHPlotData, BJHPlotCount>(
                MemberOffset(t, t.m_plots), TextOfId(kGraphs), NMeta::MemberRecord<CBJHPlotData>(0, {}),
                [](std::uint32_t index) { return GetBJHPlotText(static_cast<int>(index)); }),
            NMeta::MemberRecord<CPressureRange>(MemberOffset(t, *t.GetPressureRange()),
                                                NameWithNote(TextOfId(kRange), TextOfId(kPressure))),
        });
    // The other three types differ from the first only in type and name; they share the base
    // description just registered.
    RegisterBJHFinalType<CBJHDesReportType>(kBJHDesorptionType);
    RegisterBJHFinalType<CDHAdReportType>(kDHAdsorptionType);
    RegisterBJHFinalType<CDHDesReportType>(kDHDesorptionType);
}
