// CContainer: what reaches the document through the hub, and the bar's buttons.
#include <memory>

#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "storage/gui/TabPanel.h"
#include "storage/gui/container/Container.h"
#include "storage/gui/container/ContainerServices.h"
#include "storage/hub/CodeRequest.h"
#include "storage/reportservices/ReportDestEditing.h"
#include "storage/reportservices/UserDefinedReport.h"
#include "storage/sections/CoordSubset.h"
#include "ui/fields/choice/VXButtonField.h"

namespace {

constexpr unsigned int kCloseWithErrors = 2075;      // caption
constexpr unsigned int kSaveBeforeClosing = 2076;    // caption
constexpr unsigned int kSaveBeforeReports = 3885;

// Modes in which another holder takes the file only once the windows are closed.
constexpr std::int32_t kCloseWindowsModes[] = {5, 8};
// Lock-mask bits that keep the report pages.
constexpr std::uint16_t kReportPageBits = 0x7;

bool AsksToCloseWindows(const CBaseRequest& request)
{
    if (request.GetKind() != CBaseRequest::kTakeCode)
        return false;
    for (const std::int32_t mode : kCloseWindowsModes) {
        if (request.GetMode() == mode)
            return true;
    }
    return false;
}

}  // namespace

// ---- Hub ------------------------------------------------------------------------------------------

void CContainer::OnItemChanged(const SHubCode& code, CBaseRequest* argument)
{
    if (m_closing || !m_document || code != m_document->GetFileKey())
        return;
    if (const CodeRequest* request = CodeRequest::Of(argument, CodeRequest::kLockMaskChanged))
        m_document->OnLockMaskChanged(this, request->GetMask());
}

int CContainer::AnswerRequest(const SHubCode& code, CBaseRequest& request)
{
    // A window on its way out has no say: its document may be gone already.
    if (m_closing || !m_document || code != m_document->GetFileKey())
        return CBaseVXI::kNoOpinion;
    if (const CodeRequest* lockMask = CodeRequest::Of(&request, CodeRequest::kSetLockMask)) {
        if (!m_document->IsDefaultDocument()) {
            if (m_reportsButton) {
                const bool enable = (lockMask->GetMask() & kReportPageBits) != 0 && CanShowReports();
                if (enable)
                    m_reportsButton->Enable(true);
                else
                    m_reportsButton->Disable();
                FillViewCombo();
            }
            if (m_tabPanel)
                m_tabPanel->FitTabs();
        }
        return CBaseVXI::kNoOpinion;
    }
    if (!AsksToCloseWindows(request))
        return CBaseVXI::kNoOpinion;

    if (HasError()) {
        CLogMessage().Warning(CStr(LoadFormat(kCloseWithErrors) % m_caption));
        return CBaseVXI::kRefuse;
    }
    if (IsModified()) {
        CLogMessage question;
        question.AskYesNo(CStr(LoadFormat(kSaveBeforeClosing) % m_caption));
        if (question.IsNo())
            return CBaseVXI::kRefuse;
    }
    const bool saved = Save(false);
    if (saved && QueryClose())
        PostClose();
    return saved ? CBaseVXI::kAgree : CBaseVXI::kRefuse;
}

// ---- Buttons --------------------------------------------------------------------------------------

int CContainer::OnSaveClicked(zEvent*)
{
    Save(true);
    return 1;
}

int CContainer::OnCloseClicked(zEvent*)
{
    PostClose();
    return 1;
}

bool CContainer::OnEscape()
{
    if (!IsChild() || !m_closeButton || !m_closeButton->IsEnabled() || !m_closeButton->IsVisible())
        return false;
    PostClose();
    return true;
}

int CContainer::OnReportsClicked(zEvent*)
{
    if (!m_document)
        return 1;
    const CFileSpec spec = m_document->GetFileSpec();
    if (auto* report = dynamic_cast<IUserDefinedReport*>(m_document)) {
        report->PreviewReports();
        return 1;
    }
    // Reports are made from the file on disk: a sample never saved has none yet, and its
    // provisional name is one the user never saw.
    if (IsUntitled()) {
        CLogMessage().Warning(kSaveBeforeReports);
        return 1;
    }
    std::unique_ptr<IReportDestEditing> destination = MakeReportDest(spec);
    if (destination)
        ShowSampleReports(spec, *destination);
    return 1;
}

int CContainer::OnViewSelected(zEvent*)
{
    RebuildEditors(true);
    return IsChild() ? 0 : 1;
}
