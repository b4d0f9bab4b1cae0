// The member description of the F-plot options: what the change record of a sample lists
// when an F-plot option changes, under which caption.
#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/data/MemberOffset.h"
#include "core/files/FileSpecType.h"
#include "reports/fits/FPlotReportType.h"
#include "reports/fits/FPlotTexts.h"

namespace {

constexpr unsigned int kTypeText = 3417;
constexpr unsigned int kReferenceText = 3570;
constexpr unsigned int kTableText = 3567;
constexpr unsigned int kGraphText = 3568;
constexpr unsigned int kPlotText = 3569;
constexpr unsigned int kPressureText = 3514;
constexpr unsigned int kRangeText = 3566;

}  // namespace

void RegisterFPlotReportTypeDescription()
{
    using NMeta::NameWithNote;
    using NMeta::TextOfId;
    // The first description stays; a repeated call makes no object.
    if (FindTypeDescription(std::type_index(typeid(CFPlotReportType))).describe)
        return;
    // Offsets are taken from an object that reads no file.
    const CFPlotReportType fplot(nullptr, CFPlotReportType::kOptionIndex);
    RegisterTypeDescription<CFPlotReportType>(
        TextOfId(kTypeText),
        {
            NMeta::MemberTable<CFPlotReportType::PointTable>(
                MemberOffset(fplot, fplot.m_referencePoints),
                NameWithNote(TextOfId(NFPlotTexts::kReferencePoints), TextOfId(kReferenceText)),
                NMeta::MemberRecord<CVXPoint>(0, {})),
            NMeta::MemberFileSpec(MemberOffset(fplot, fplot.m_referenceFile), TextOfId(NFPlotTexts::kReferenceFile)),
            NMeta::MemberText(MemberOffset(fplot, fplot.m_referenceName), TextOfId(NFPlotTexts::kReferenceName)),
            NMeta::MemberFlag(MemberOffset(fplot, fplot.m_showTablePage), TextOfId(kTableText)),
            NMeta::MemberFlag(MemberOffset(fplot, fplot.m_showFPlot), TextOfId(kGraphText)),
            NMeta::MemberRecord<CPlotData>(MemberOffset(fplot, fplot.m_fPlot),
                                           NameWithNote(TextOfId(kPlotText), TextOfId(kGraphText))),
            NMeta::MemberRecord<CPressureRange>(MemberOffset(fplot, *fplot.GetPressureRange()),
                                                NameWithNote(TextOfId(kPressureText), TextOfId(kRangeText))),
        });
}
