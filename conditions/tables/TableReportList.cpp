/*
 * Keeps report type pointers in insertion order and answers lookups by position, each bounded by
 * the current count.
 */
#include "conditions/tables/TableReportList.h"

#include <utility>

CPointReportType::~CPointReportType() = default;

CTableReportList::CTableReportList(std::vector<const CPointReportType*> types) : m_types(std::move(types))
{}

int CTableReportList::GetCount() const
{
    return static_cast<int>(m_types.size());
}

ReportID CTableReportList::GetReportNumber(int index) const
{
    // An index outside the list and a null entry both arrive as null, so both answer ReportID 0.
    const CPointReportType* type = GetAt(index);
    return type != nullptr ? type->GetReportNumber() : ReportID{0};
}

const CPointReportType* CTableReportList::GetAt(int index) const
{
    // Tested while still signed: cast first, -1 would become a huge unsigned index.
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_types[static_cast<std::size_t>(index)];
}

void CTableReportList::Add(const CPointReportType* type)
{
    m_types.push_back(type);
}

void CTableReportList::RemoveAt(int index)
{
    if (index >= 0 && index < GetCount())
        m_types.erase(m_types.begin() + index);
}
