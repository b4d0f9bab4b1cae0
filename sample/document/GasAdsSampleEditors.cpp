// CGasAdsSample: the editors of its document window in the simple and the section layout,
// and the interactive report pages its report types offer.
#include "sample/document/GasAdsSample.h"

#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "reports/model/options/ReportList.h"
#include "sample/base/SectionEditorMakers.h"
#include "sample/degas/DegasCond.h"
#include "sample/document/GasAdsReportGen.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

// The interactive pages work over the isotherm report's list of isotherms.
constexpr std::uint16_t kIsothermReport = 102;

// The report type that owns a page of the sample's numbering, and the page in its own.
struct SPageOwner {
    CReportTypeBase* type = nullptr;
    int page = 0;
};

// The sample numbers only the pages its report types offer now, in list order.
SPageOwner FindPageOwner(const CReportListBase& reports, int page)
{
    if (page < 0)
        return {};
    for (int i = 0; i < reports.GetCount(); ++i) {
        CReportTypeBase* type = reports.GetAt(i);
        if (!type)
            continue;
        for (int own = 0; own < type->GetInteractivePageCount(); ++own) {
            if (!type->OffersInteractivePage(own))
                continue;
            if (page == 0)
                return {type, own};
            --page;
        }
    }
    return {};
}

int OfferedPageCount(CReportTypeBase& type)
{
    int count = 0;
    for (int own = 0; own < type.GetInteractivePageCount(); ++own)
        count += type.OffersInteractivePage(own) ? 1 : 0;
    return count;
}

}  // namespace

// ---- Layouts ---------------------------------------------------------------------------------

int CGasAdsSample::CreateBasicEditor(CContainer* container)
{
    return OpenSimpleEditor(container) ? 1 : 0;
}

int CGasAdsSample::CreateEditors(CContainer* container)
{
    return OpenEditor(container) ? 1 : 0;
}

bool CGasAdsSample::OpenSimpleEditor(CContainer* window)
{
    // An editor without a window would have nowhere to show and no one to close it.
    const auto& makers = SectionEditorMakers<CGasAdsSample>();
    return window && makers.inDocumentWindow && makers.inDocumentWindow(*this, *window);
}

bool CGasAdsSample::OpenEditor(CContainer* window)
{
    const auto& makers = SectionEditorMakers<CGasAdsSample>();
    if (!window || !makers.inSectionLayout || !makers.inSectionLayout(*this, *window))
        return false;
    const CFileSubsystem* files = GetFileSubsystem();
    if (files && files->GetShowDegasConditions() && !(m_degasCond && m_degasCond->CreateEditors(window)))
        return false;
    if (!(m_analysisCond && m_analysisCond->CreateEditors(window)))
        return false;
    return m_reportOptions && m_reportOptions->CreateEditors(window);
}

// ---- Interactive pages -------------------------------------------------------------------------

int CGasAdsSample::GetInteractivePageCount()
{
    if (!m_reportOptions)
        return 0;
    const CReportListBase& reports = m_reportOptions->GetReportList();
    int count = 0;
    for (int i = 0; i < reports.GetCount(); ++i)
        if (CReportTypeBase* type = reports.GetAt(i))
            count += OfferedPageCount(*type);
    return count;
}

void CGasAdsSample::GetInteractivePageTitle(CStr& title, int page)
{
    const SPageOwner owner = m_reportOptions ? FindPageOwner(m_reportOptions->GetReportList(), page) : SPageOwner{};
    title = owner.type ? owner.type->GetInteractivePageName(owner.page) : CStr();
}

int CGasAdsSample::OpenInteractivePage(CContainer* window, int page)
{
    if (!m_reportOptions || !m_reportOptions->GetReportList().GetById(kIsothermReport))
        return 0;
    const SPageOwner owner = FindPageOwner(m_reportOptions->GetReportList(), page);
    if (!owner.type)
        return 0;
    return owner.type->OpenInteractiveEditor(window, owner.page, std::make_shared<CGasAdsReportGen>(*this));
}

// The window offers only pages that can open: none without the isotherm report, which
// would otherwise leave a window whose first view cannot be built.
int CGasAdsSample::GetPageCount()
{
    if (!m_reportOptions || !m_reportOptions->GetReportList().GetById(kIsothermReport))
        return 0;
    return GetInteractivePageCount();
}

CStr CGasAdsSample::GetPageCaption(int index)
{
    CStr title;
    GetInteractivePageTitle(title, index);
    return title;
}

int CGasAdsSample::CreatePageEditors(CContainer* container, int page)
{
    return OpenInteractivePage(container, page);
}
