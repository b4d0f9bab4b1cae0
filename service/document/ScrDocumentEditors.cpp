// The service-test document's and sections' editor operations: each hands the work to
// the makers the window side installed (service/gui).
#include "sample/base/SectionEditorMakers.h"
#include "service/document/ScrAnalysisCond.h"
#include "service/document/ScrReportOpt.h"
#include "service/document/ScrSample.h"
#include "service/document/ScrSampleInfo.h"

namespace {

// Looks up the makers by the static type of the section, so callers pass *this from the concrete
// class. A null container or a maker that was not installed gives false instead of a call through
// an empty hook.
template <class Section>
bool MakeInWindow(Section& section, CContainer* container)
{
    const auto& makers = SectionEditorMakers<Section>();
    return container && makers.inDocumentWindow && makers.inDocumentWindow(section, *container);
}

}  // namespace

int CScrSample::CreateBasicEditor(CContainer* container)
{
    return MakeInWindow(*this, container) ? 1 : 0;
}

int CScrSample::CreateEditors(CContainer* container)
{
    return CreatePages(container) ? 1 : 0;
}

bool CScrSample::CreatePages(CContainer* container)
{
    // Null sections are ruled out before any page is made. The pages are then created in the order
    // information, conditions, report options, and the first failure stops the rest; pages made
    // before it are not undone here.
    return m_info && m_conditions && m_reportOptions && m_info->CreatePage(container) &&
           m_conditions->CreateEditors(container) != 0 && m_reportOptions->CreateEditors(container) != 0;
}

bool CScrSampleInfo::CreatePage(CContainer* container)
{
    return MakeInWindow(*this, container);
}

int CScrAnalysisCond::CreateEditors(CContainer* container)
{
    return MakeInWindow(*this, container) ? 1 : 0;
}

int CScrReportOpt::CreateEditors(CContainer* container)
{
    return MakeInWindow(*this, container) ? 1 : 0;
}
