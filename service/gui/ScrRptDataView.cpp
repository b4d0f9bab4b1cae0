/*
 * Shows one entry of a report at a time, in a window created in the host frame. The constructors
 * settle which source the view has: data report, summary or log, tested in that order in
 * EntryCount and FillList. FillList adds the lines in entry order, so a line's index can go
 * straight to ShowEntry, which checks it, closes the window shown and creates the one that fits
 * the entry. The report, directory and collected data are held as plain pointers and must outlive
 * the view.
 */
#include "service/gui/ScrRptDataView.h"

#include "service/gui/ScrGraphItemView.h"
#include "service/gui/ScrRpt1DStatView.h"
#include "service/gui/ScrRpt2DStatView.h"
#include "service/gui/ScrRptLogView.h"
#include "service/gui/ScrSummarySubRptView.h"
#include "service/gui/ScrRptTableView.h"
#include "service/items/ScrRptGraph.h"
#include "service/items/ScrRptHistogram.h"
#include "service/items/ScrRptTable.h"
#include "service/reports/ScrRptData.h"
#include "service/reports/ScrRptLog.h"
#include "service/rows/ScrCollectedData.h"
#include "service/stats/ScrRpt1DStat.h"
#include "service/stats/ScrRpt2DStat.h"
#include "service/summary/ScrRptSummary.h"
#include "service/summary/ScrRptSummaryVar.h"
#include "service/summary/ScrSummarySubRpt.h"
#include "storage/scriptservices/RecordingRegistry.h"
#include "ui/fields/lists/VXListBoxBase.h"
#include "ui/frames/VXViewFrame.h"

// QRect::right() and bottom() name the last pixel inside the rectangle, so 1 is added to get the
// outer edge: left 0 and width 100 give right 99, passed on as 100. A log is ignored when a data
// report is given too.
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

// Delegates with neither data report nor log, which leaves the summary as the sole source of
// entries.
CScrRptDataView::CScrRptDataView(CVXViewFrame* parent, const QRect& rect, const CScrRptSummary* summary,
                                 const CRecordingRegistry* directory, CScrCollectedData* collected)
    : CScrRptDataView(parent, rect, nullptr, nullptr, directory, collected, nullptr)
{
    m_summary = summary;
}

CScrRptDataView::~CScrRptDataView()
{
    // The entry's window was created in the host frame, not in this view, so it has to be closed
    // here explicitly.
    CloseEntry();
}

int CScrRptDataView::EntryCount() const
{
    if (m_data)
        return static_cast<int>(m_data->GetItems().size());
    if (m_summary)
        return static_cast<int>(m_summary->subReports.size());
    return m_log ? 1 : 0;
}

int CScrRptDataView::FillList(CVXListBoxBase& list, int selection) const
{
    list.ResetContent();
    if (m_data)
        for (const auto& item : m_data->GetItems())
            list.AddItem(item->GetTitle());
    else if (m_summary)
        for (const auto& sub : m_summary->subReports)
            list.AddItem(sub->GetTitle());
    else if (m_log)
        list.AddItem(m_log->GetName());
    list.SetCurSel(selection);
    return list.GetCount();
}

void CScrRptDataView::ShowEntry(const CVXListBoxBase& list, CVXViewFrame* host)
{
    ShowEntry(list.GetSelectedIndex(), host);
}

// The checks come before CloseEntry, so a bad index, a null host or an unknown table leaves the
// window already shown in place.
void CScrRptDataView::ShowEntry(int index, CVXViewFrame* host)
{
    if (index < 0 || index >= EntryCount() || !host)
        return;
    if (m_summary) {
        ShowSummaryEntry(index, host);
        return;
    }
    // EntryCount is 0 with no source at all, so past the range check a view without data report or
    // summary has a log.
    if (!m_data) {
        CloseEntry();
        m_inner = new CScrRptLogView(host, host->rect(), *m_log, m_sampleLog);
        return;
    }
    const SRecordingSet* set = m_directory ? m_directory->Find(m_data->tableName) : nullptr;
    if (!set)
        return;
    CloseEntry();
    // The table's position in the directory is also its index in the collected data: the table at
    // position 2 reads collected table 2. Without collected data, or at a position of kTableCount
    // or more, the item's window gets a null table.
    const std::size_t tableIndex = m_directory->IndexOf(m_data->tableName);
    CScrCollTableData* table = m_collected && tableIndex < CScrCollectedData::kTableCount
                                   ? &m_collected->GetTable(static_cast<std::uint16_t>(tableIndex))
                                   : nullptr;
    const CScrRptItem* item = m_data->GetItems()[static_cast<std::size_t>(index)].get();
    const QRect area = host->rect();
    // The item's class decides the window. When none matches, the previous window is already
    // closed and m_inner stays null.
    if (const auto* stat1 = dynamic_cast<const CScrRpt1DStat*>(item))
        m_inner = new CScrRpt1DStatView(host, area, *stat1, &set->channels, table);
    else if (const auto* stat2 = dynamic_cast<const CScrRpt2DStat*>(item))
        m_inner = new CScrRpt2DStatView(host, area, *stat2, &set->channels, table);
    else if (const auto* graph = dynamic_cast<const CScrRptGraph*>(item))
        m_inner = new CScrRptGraphView(host, area, *graph, &set->channels, table);
    else if (const auto* histogram = dynamic_cast<const CScrRptHistogram*>(item))
        m_inner = new CScrRptHistogramView(host, area, *histogram, &set->channels, table);
    else if (const auto* rows = dynamic_cast<const CScrRptTable*>(item))
        m_inner = new CScrRptTableView(host, area, *rows, &set->channels, table);
}

void CScrRptDataView::ShowSummaryEntry(int index, CVXViewFrame* host)
{
    // The sub-report's formula may use variables of several tables; its window is placed
    // over the first one the directory knows, and nothing is shown when it knows none.
    bool known = false;
    // The search merely decides whether to show anything; the window itself gets all variables,
    // the directory and the whole collected data.
    for (const auto& variable : m_summary->variables)
        if (m_directory && m_directory->Find(variable->tableName)) {
            known = true;
            break;
        }
    if (!known)
        return;
    CloseEntry();
    const CScrSummarySubRpt& sub = *m_summary->subReports[static_cast<std::size_t>(index)];
    m_inner = new CScrSummarySubRptView(host, host->rect(), sub, m_summary->variables, m_directory, m_collected);
}

void CScrRptDataView::CloseEntry()
{
    // The QPointer turns null when Qt destroys the window first, for instance along with its host,
    // so the window is not deleted twice.
    delete m_inner.data();
    m_inner = nullptr;
}

void CScrRptDataView::OnSize(int width, int height, int)
{
    if (m_inner)
        m_inner->resize(width, height);
}
