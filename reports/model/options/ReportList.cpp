#include "reports/model/options/ReportList.h"

#include <memory>

namespace {

// Counts and indexes are 16 bits wide in the stored forms that name them.
constexpr std::size_t kMaxEntries = 0xFFFF;

}  // namespace

CReportListBase::~CReportListBase()
{
    Clear();
}

CReportTypeBase* CReportListBase::GetAt(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_entries[static_cast<std::size_t>(index)];
}

int CReportListBase::IndexOfId(std::uint16_t reportNumber) const
{
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i] != nullptr && m_entries[i]->GetReportNumber() == reportNumber)
            return static_cast<int>(i);
    return -1;
}

CReportTypeBase* CReportListBase::GetById(std::uint16_t reportNumber) const
{
    return GetAt(IndexOfId(reportNumber));
}

bool CReportListBase::Add(CReportTypeBase* type)
{
    if (type == nullptr || m_entries.size() >= kMaxEntries)
        return false;
    m_entries.push_back(type);
    return true;
}

void CReportListBase::RemoveAt(int index)
{
    if (index < 0 || index >= GetCount())
        return;
    const auto at = m_entries.begin() + index;
    if (GetOwnsEntries() != 0)
        delete *at;
    m_entries.erase(at);
}

void CReportListBase::Clear()
{
    if (GetOwnsEntries() != 0)
        for (CReportTypeBase* entry : m_entries)
            delete entry;
    m_entries.clear();
}

CReportListBase* CReportListBase::Clone() const
{
    auto* copy = new CReportListBase();
    for (CReportTypeBase* entry : m_entries)
        if (entry != nullptr)
            copy->m_entries.push_back(entry);
    return copy;
}

void CReportListBase::Build(const std::vector<ReportTypeMaker>& registry, CCoordSubset* owner)
{
    Clear();
    SetOwning(true);
    for (const ReportTypeMaker& make : registry) {
        if (!make)
            continue;
        std::unique_ptr<CReportTypeBase> type(make(owner));
        if (type && Add(type.get()))
            type.release();
    }
}
