// The report-options section's editor operations: each hands the work to the makers the window side
// installed (sample/reportopt/gui).
#include "sample/base/SectionEditorMakers.h"
#include "sample/reportopt/GasAdsReportOpt.h"

int CGasAdsReportOpt::OpenEditor(CWnd* parent)
{
    const auto& makers = SectionEditorMakers<CGasAdsReportOpt>();
    return makers.inWindow && makers.inWindow(*this, parent) ? 1 : 0;
}

int CGasAdsReportOpt::CreateEditors(CContainer* container)
{
    const auto& makers = SectionEditorMakers<CGasAdsReportOpt>();
    return container && makers.inDocumentWindow && makers.inDocumentWindow(*this, *container) ? 1 : 0;
}

bool CGasAdsReportOpt::CreateNoviceEditor(CVXBaseView* owner, int comboId, int labelId)
{
    const auto& makers = SectionEditorMakers<CGasAdsReportOpt>();
    return makers.novice && makers.novice(*this, owner, comboId, labelId);
}
