// The member description of the F-plot options: what the change record of a sample lists
// when an F-plot option changes, under which caption.
#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/data/MemberOffset.h"
#include "core/files/FileSpecType.h"
#include "reports/fits/FPlotReportType.h"
#include "reports/fits/FPlotTexts.h"
#include "reports/fits/FitReportTexts.h"

namespace {

constexpr unsigned int kFPlotTypeText = 3417;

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
        TextOfId(kFPlotTypeText),
        {
            NMeta::MemberTable<CFPlotReportType::PointTable>(
                MemberOffset(fplot, fplot.m_referencePoints),
                NameWithNote(TextOfId(NFPlotTexts::kReferencePoints), TextOfId(NFitTexts::kReferenceText)),
                NMeta::MemberRecord<CVXPoint>(0, {})),
            NMeta::MemberFileSpec(MemberOffset(fplot, fplot.m_referenceFile), TextOfId(NFPlotTexts::kReferenceFile)),
            NMeta::MemberText(MemberOffset(fplot, fplot.m_referenceName), TextOfId(NFPlotTexts::kReferenceName)),
            NMeta::MemberFlag(MemberOffset(fplot, fplot.m_showTablePage), TextOfId(NFitTexts::kTableText)),
            NMeta::MemberFlag(MemberOffset(fplot, fplot.m_showFPlot), TextOfId(NFitTexts::kGraphText)),
            NMeta::MemberRecord<CPlotData>(
                MemberOffset(fplot, fplot.m_fPlot),
                NameWithNote(TextOfId(NFitTexts::kPlotOptionsText), TextOfId(NFitTexts::kGraphText))),
            NMeta::MemberRecord<CPressureRange>(
                MemberOffset(fplot, *fplot.GetPressureRange()),
                NameWithNote(TextOfId(NFitTexts::kPressureText), TextOfId(NFitTexts::kRangeText))),
        });
}
