// The member description of the t-plot options: what the change record of a sample lists
// when a t-plot option changes, under which caption and with which texts. The order is
// the description's own, not the order the record stores them in.
#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/data/MemberOffset.h"
#include "reports/fits/FitReportTexts.h"
#include "reports/fits/TPlotReportType.h"
#include "reports/fits/TPlotTexts.h"
#include "reports/framework/ReportTypeTexts.h"

namespace {

// Builds a table that ties each stored t-plot option to its offset inside the report object, a
// caption made from text ids and, for the enumerations, a function that turns the value into text.
// The offsets are measured on a temporary report object, so they hold for other objects of the
// class too. The table is registered under the class's type, and the lookup at the start of the
// function keeps this to one registration.
constexpr unsigned int kTPlotTypeText = 3405;
constexpr unsigned int kCurveTypeText = 8776;
constexpr unsigned int kHalseyText = 8770;
constexpr unsigned int kHarkinsText = 8771;
constexpr unsigned int kCarbonText = 8772;
constexpr unsigned int kBroekhoffText = 8773;
constexpr unsigned int kUserText = 3615;
constexpr unsigned int kKjsText = 8774;
constexpr unsigned int kSourceNote = 3465;
constexpr unsigned int kEnteredNote = 3460;

}  // namespace

// Takes the offsets of private members, which works only because the class names this function as
// a friend. A renamed or moved function needs the friend line changed with it.
void RegisterTPlotReportTypeDescription()
{
    using NMeta::NameWithNote;
    using NMeta::TextOfId;
    // The first description stays; a repeated call makes no object.
    if (FindTypeDescription(std::type_index(typeid(CTPlotReportType))).describe)
        return;
    // Offsets are taken from an object that reads no file.
    const CTPlotReportType t(nullptr, CTPlotReportType::kOptionIndex);
    // Only offsets may outlive this call, since t ends with it; the lambdas capture nothing for
    // the same reason. The list is kept by hand, so a new stored option needs its own entry. The
    // describer must match the member's width: m_areaSource is 16 bits wide and takes
    // MemberEnum16. The three m_values share one entry, with captions picked by index: 0 minimum,
    // 1 maximum, 2 factor. The pressure range comes through its getter, and its offset makes sense
    // only while the range lies inside the report object.
    RegisterTypeDescription<CTPlotReportType>(
        TextOfId(kTPlotTypeText),
        {
            NMeta::MemberEnum32(MemberOffset(t, t.m_curveType), TextOfId(kCurveTypeText),
                                [](int value) { return ThicknessTypeText(value); }),
            NMeta::MemberRecord<HalseyEquation>(MemberOffset(t, t.m_halsey), TextOfId(kHalseyText)),
            NMeta::MemberRecord<HarkinsEquation>(MemberOffset(t, t.m_harkins), TextOfId(kHarkinsText)),
            NMeta::MemberRecord<CPlotData>(
                MemberOffset(t, t.m_plot),
                NameWithNote(TextOfId(NFitTexts::kPlotOptionsText), TextOfId(NFitTexts::kGraphText))),
            NMeta::MemberArray<double, 3>(MemberOffset(t, t.m_values), TextOfId(NTPlotTexts::kThicknessValues),
                                          NMeta::MemberReal(0, {}),
                                          [](std::uint32_t index) { return TPlotValueCaption(static_cast<int>(index)); }),
            NMeta::MemberFlag(MemberOffset(t, t.m_showTable), TextOfId(NFitTexts::kTableText)),
            NMeta::MemberFlag(MemberOffset(t, t.m_showGraph), TextOfId(NFitTexts::kGraphText)),
            NMeta::MemberRecord<CCarbonEquation>(MemberOffset(t, t.m_carbon), TextOfId(kCarbonText)),
            NMeta::MemberRecord<CPressureRange>(
                MemberOffset(t, *t.GetPressureRange()),
                NameWithNote(TextOfId(NFitTexts::kRangeText), TextOfId(NFitTexts::kPressureText))),
            NMeta::MemberRecord<BroekhoffDeBoerEquation>(MemberOffset(t, t.m_broekhoff), TextOfId(kBroekhoffText)),
            NMeta::MemberRecord<UserDefinedEquation>(MemberOffset(t, t.m_user), TextOfId(kUserText)),
            NMeta::MemberRecord<KrukJaroniecSayariEquation>(MemberOffset(t, t.m_kjs), TextOfId(kKjsText)),
            NMeta::MemberEnum16(MemberOffset(t, t.m_areaSource),
                                NameWithNote(TextOfId(NReportTypeTexts::kSurfaceArea), TextOfId(kSourceNote)),
                                [](int value) { return TPlotAreaSourceCaption(value); }),
            NMeta::MemberQuantity<DSurfaceArea>(MemberOffset(t, t.m_enteredArea),
                                                NameWithNote(TextOfId(NReportTypeTexts::kSurfaceArea),
                                                             TextOfId(kEnteredNote))),
        });
}
