// The member description of the alpha-s options: what the change record of a sample lists
// when an alpha-s option changes, under which caption and with which texts.
#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/data/MemberOffset.h"
#include "reports/fits/AlphaSReportType.h"
#include "reports/fits/FitReportTexts.h"
#include "reports/framework/ReportTypeTexts.h"

namespace {

constexpr unsigned int kAlphaSTypeText = 3416;
constexpr unsigned int kReferenceTableText = 8768;
constexpr unsigned int kTableSwitchText = 3567;
constexpr unsigned int kGraphSwitchText = 3568;
constexpr unsigned int kTableTitleText = 32480;  // in place of 3563

}  // namespace

void RegisterAlphaSReportTypeDescription()
{
    using NMeta::NameWithNote;
    using NMeta::TextOfId;
    // The first description stays; a repeated call makes no object.
    if (FindTypeDescription(std::type_index(typeid(CAlphaSReportType))).describe)
        return;
    // Offsets are taken from an object that reads no file.
    const CAlphaSReportType a(nullptr, CAlphaSReportType::kOptionIndex);
    RegisterTypeDescription<CAlphaSReportType>(
        TextOfId(kAlphaSTypeText),
        {
            NMeta::MemberBasePart<CAlphaSReportType, CReportType>({}),
            NMeta::MemberTable<TDynamicTableBase<CVXPoint, 0>>(MemberOffset(a, a.m_reference),
                                                               TextOfId(kReferenceTableText),
                                                               NMeta::MemberRecord<CVXPoint>(0, {})),
            NMeta::MemberQuantity<DAlphaS>(
                MemberOffset(a, a.m_fitFrom),
                NameWithNote(TextOfId(NFitTexts::kRangeText), TextOfId(NFitTexts::kLowerText))),
            NMeta::MemberQuantity<DAlphaS>(
                MemberOffset(a, a.m_fitTo),
                NameWithNote(TextOfId(NFitTexts::kRangeText), TextOfId(NFitTexts::kUpperText))),
            NMeta::MemberRecord<CPressureRange>(
                MemberOffset(a, *a.GetPressureRange()),
                NameWithNote(TextOfId(NFitTexts::kRangeText), TextOfId(NFitTexts::kPressureText))),
            NMeta::MemberFlag(MemberOffset(a, a.m_tableSwitch), TextOfId(kTableSwitchText)),
            NMeta::MemberFlag(MemberOffset(a, a.m_graphSwitch), TextOfId(kGraphSwitchText)),
            NMeta::MemberRecord<CPlotData>(MemberOffset(a, a.m_plot), TextOfId(NFitTexts::kPlotOptionsText)),
            NMeta::MemberText(MemberOffset(a, a.m_tableTitle), TextOfId(kTableTitleText)),
            NMeta::MemberQuantity<DSurfaceArea0>(MemberOffset(a, a.m_referenceArea),
                                                 NameWithNote(TextOfId(NReportTypeTexts::kSurfaceArea),
                                                              TextOfId(NFitTexts::kReferenceText))),
        });
}
