#include "reports/model/items/ReportModel.h"

#include <string>
#include <utility>
#include <vector>

#include "reports/model/items/ReportTypeData.h"

CReportModel::CReportModel() : m_reports(true), m_columns(false) {}

CReportModel::~CReportModel()
{
    m_reports.RemoveAll();
    m_columns.RemoveAll();
}

void CReportModel::SwapContents(CReportModel& other)
{
    m_reports.SwapNodes(other.m_reports);
    m_columns.SwapNodes(other.m_columns);
    std::swap(m_title, other.m_title);
    std::swap(m_warnOnReportFile, other.m_warnOnReportFile);
    std::swap(m_sampleReport, other.m_sampleReport);
    std::swap(m_rowsWatcher, other.m_rowsWatcher);
}

CReportTypeData* CReportModel::AddReportType(const CStr& name)
{
    // Two pages may share a title (two report types titled alike, a script's pages):
    // numbering the repeated one keeps both, where the list would drop the older.
    CStr unique = name;
    for (int n = 2; m_reports.Find(unique) != nullptr; ++n)
        unique = name + CStr(u" (") + CStr::FromUtf8(std::to_string(n)) + CStr(u")");
    auto* report = new CReportTypeData(unique);
    report->SetTitle(unique);
    m_reports.Append(report, unique, true);
    return report;
}

void CReportModel::RemoveReportType(CReportTypeData* report)
{
    if (CReportTypeNode* node = m_reports.FindObject(report))
        m_reports.Remove(node);
}

CReportTypeData* CReportModel::FindReportType(const CStr& name) const
{
    const CReportTypeNode* node = m_reports.Find(name);
    return node != nullptr ? node->GetObject() : nullptr;
}

CReportTypeData* CReportModel::GetReportTypeAt(std::size_t index) const
{
    for (const CReportTypeNode& node : m_reports) {
        if (index-- == 0)
            return node.GetObject();
    }
    return nullptr;
}

CDataSetColumnNode* CReportModel::NewDataSetColumn()
{
    const std::uint32_t id = NextFreeColumnId();
    return m_columns.Append(new CDataSetColumn(id), id, true);
}

std::uint32_t CReportModel::NextFreeColumnId() const
{
    // With n columns the lowest free id is at most n: one pass marks the ids below that
    // are taken (a page of overlays adds hundreds of columns, one search per candidate
    // would cost the square of that for every new column).
    std::vector<bool> taken(m_columns.GetCount() + 1, false);
    for (const CDataSetColumnNode& node : m_columns) {
        if (node.GetKey() < taken.size())
            taken[node.GetKey()] = true;
    }
    std::uint32_t candidate = 0;
    while (taken[candidate])
        ++candidate;
    return candidate;
}

CDataSetColumn* CReportModel::FindDataSetColumn(std::uint32_t id) const
{
    const CDataSetColumnNode* node = m_columns.Find(id);
    return node != nullptr ? node->GetObject() : nullptr;
}
