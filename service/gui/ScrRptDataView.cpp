#include "service/gui/ScrRptDataView.h"

#include "service/gui/ScrRpt1DStatView.h"
#include "service/gui/ScrRpt2DStatView.h"
#include "service/gui/ScrRptLogView.h"
#include "service/reports/ScrRptData.h"
#include "service/reports/ScrRptLog.h"
#include "service/rows/ScrCollectedData.h"
#include "service/stats/ScrRpt1DStat.h"
#include "service/stats/ScrRpt2DStat.h"
#include "storage/scriptservices/RecordingRegistry.h"
#include "ui/fields/lists/VXListBoxBase.h"
#include "ui/frames/VXViewFrame.h"

CScrRptDataView::CScrRptDataView(CVXViewFrame* parent, const QRect& rect, const CScrRptData* data,
                                 const CScrRptLog* log, const CRecordingRegistry* directory,
                                 CScrCollectedData* collected, CSampleLog* sampleLog)
    : CScrRptView(parent, rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1),
      m_log(data ? nullptr : log),
      m_data(data),
      m_directory(directory),
      m_collected(collected),
      m_sampleLog(sampleLog),
      m_parent(parent)
{
}

CScrRptDataView::~CScrRptDataView()
{
    CloseEntry();
}

int CScrRptDataView::EntryCount() const
{
    if (m_data)
        return static_cast<int>(m_data->GetItems().size());
    return m_log ? 1 : 0;
}

int CScrRptDataView::FillList(CVXListBoxBase& list, int selection) const
{
    list.ResetContent();
    if (m_data)
        for (const auto& item : m_data->GetItems())
            list.AddItem(item->GetTitle());
    else if (m_log)
        list.AddItem(m_log->GetName());
    list.SetCurSel(selection);
    return list.GetCount();
}

void CScrRptDataView::ShowEntry(const CVXListBoxBase& list, CVXViewFrame* host)
{
    ShowEntry(list.GetSelectedIndex(), host);
}

void CScrRptDataView::ShowEntry(int index, CVXViewFrame* host)
{
    if (index < 0 || index >= EntryCount() || !host)
        return;
    if (!m_data) {
        CloseEntry();
        m_inner = new CScrRptLogView(host, host->rect(), *m_log, m_sampleLog);
        return;
    }
    const SRecordingSet* set = m_directory ? m_directory->Find(m_data->tableName) : nullptr;
    if (!set)
        return;
    CloseEntry();
    const std::size_t tableIndex = m_directory->IndexOf(m_data->tableName);
    CScrCollTableData* table = m_collected && tableIndex < CScrCollectedData::kTableCount
                                   ? &m_collected->GetTable(static_cast<std::uint16_t>(tableIndex))
                                   : nullptr;
    const CScrRptItem* item = m_data->GetItems()[static_cast<std::size_t>(index)].get();
    const QRect area = host->rect();
    if (const auto* stat1 = dynamic_cast<const CScrRpt1DStat*>(item))
        m_inner = new CScrRpt1DStatView(host, area, *stat1, &set->channels, table);
    else if (const auto* stat2 = dynamic_cast<const CScrRpt2DStat*>(item))
        m_inner = new CScrRpt2DStatView(host, area, *stat2, &set->channels, table);
}

void CScrRptDataView::CloseEntry()
{
    delete m_inner.data();
    m_inner = nullptr;
}

void CScrRptDataView::OnSize(int width, int height, int)
{
    if (m_inner)
        m_inner->resize(width, height);
}
