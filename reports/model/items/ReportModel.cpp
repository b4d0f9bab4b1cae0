#include "reports/model/items/ReportModel.h"

#include <string>

#include "reports/model/items/ReportTypeData.h"

CReportModel::CReportModel() : m_reports(true), m_columns(false) {}

CReportModel::~CReportModel()
{
    m_reports.RemoveAll();
    m_columns.RemoveAll();
}

CReportTypeData* CReportModel::AddReportType(const CStr& name)
{
    // Two pages may share a title (two report types titled alike, a script's pages):
    // numbering the repeated one keeps both, where the list would drop the older.
    CStr unique = name;
    for (int n = 2; m_reports.Find(unique) != nullptr; ++n)
        unique = name + CStr(u" (") + CStr::FromUtf8(std::to_string(n)) + CStr(u")");
    auto* report = new CReportTypeData(unique);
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
    std::uint32_t candidate = 0;
    for (bool taken = true; taken;) {
        taken = m_columns.Find(candidate) != nullptr;
        if (taken)
            ++candidate;
    }
    return candidate;
}

CDataSetColumn* CReportModel::FindDataSetColumn(std::uint32_t id) const
{
    const CDataSetColumnNode* node = m_columns.Find(id);
    return node != nullptr ? node->GetObject() : nullptr;
}
