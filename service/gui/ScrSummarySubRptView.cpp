/*
 * Reuses the statistics view's page, table and window but fills the table from the whole run's
 * data instead of one recording table. The base class gets no table and an empty fill function, so
 * its own refill does nothing and this class's override does the work.
 */
#include "service/gui/ScrSummarySubRptView.h"

#include "service/gui/ScrRptDrawViews.h"
#include "service/rows/ScrCollTableData.h"
#include "service/rows/ScrCollectedData.h"
#include "service/summary/ScrSummarySubRpt.h"

namespace {

bool AnyRows(CScrCollectedData& data)
{
    for (std::uint16_t t = 0; t < CScrCollectedData::kTableCount; ++t)
        if (data.GetTable(t).GetTotalRows() > 0)
            return true;
    return false;
}

}  // namespace

CScrSummarySubRptView::CScrSummarySubRptView(CVXViewFrame* frame, const QRect& rect, const CScrSummarySubRpt& sub,
                                             const ScrSummaryVarList& variables, const CRecordingRegistry* directory,
                                             CScrCollectedData* data)
    : CScrStatView(frame, rect, CStr(u"SVT 1-D Stat Report Model"), sub.GetTitle(), nullptr, nullptr,
                   [](CReportParamTable&, const ScrColumnList*, CScrCollTableData*) {}),
      m_sub(sub),
      m_variables(variables),
      m_directory(directory),
      m_data(data)
{
    // The data object must outlive the view, as the destructor calls it again.
    if (m_data)
        m_data->AddObserver(this);
    // The base constructor ran its own OnDataChanged, not this override, so rows already present
    // are shown from here.
    OnDataChanged();
}

CScrSummarySubRptView::~CScrSummarySubRptView()
{
    if (m_data)
        m_data->RemoveObserver(this);
}

void CScrSummarySubRptView::OnDataChanged()
{
    if (!m_data || !AnyRows(*m_data))
        return;
    m_sub.FillTable(GetTable(), m_variables, m_directory, m_data);
    GetWindow().OnUpdate(kScrRptHintItemsOnly);
    GetWindow().OnUpdate(kScrRptHintRebuild);
}
