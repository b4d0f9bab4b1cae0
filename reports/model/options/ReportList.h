#pragma once
// CReportListBase: the report types a report-options section offers, in their order, one
// per report number. The section builds the list when it is made and owns its entries;
// the file layer offers and keeps such lists through IReportTypeList.

#include <cstdint>
#include <functional>
#include <vector>

#include "reports/model/reporttypes/ReportTypeBase.h"
#include "storage/reportservices/ReportTypeList.h"

class CCoordSubset;

// Makes a report type for an owner section; null when the type is not offered there.
using ReportTypeMaker = std::function<CReportTypeBase*(CCoordSubset* owner)>;

class CReportListBase : public IReportTypeList {
public:
    CReportListBase() = default;
    ~CReportListBase() override;
    CReportListBase(const CReportListBase&) = delete;
    CReportListBase& operator=(const CReportListBase&) = delete;

    // The entry at index; null at or past the count.
    CReportTypeBase* GetAt(int index) const override;
    int GetCount() const override { return static_cast<int>(m_entries.size()); }
    // The first index whose report type answers the number; -1 when none does.
    int IndexOfId(std::uint16_t reportNumber) const;
    CReportTypeBase* GetById(std::uint16_t reportNumber) const;

    // Appends; false (entry not taken) for null or when the list is full.
    bool Add(CReportTypeBase* type);
    // Drops the entry at index, deleting it when the list owns its entries.
    void RemoveAt(int index);
    void Clear() override;
    void SetOwning(bool owns) override { m_ownsEntries = owns ? 1 : 0; }
    // 1 when emptying the list deletes its entries.
    std::uint16_t GetOwnsEntries() const { return m_ownsEntries; }

    // A list that does not own its entries and holds the same report types in order.
    CReportListBase* Clone() const;
    // Empties the list, owns what follows and adds an instance of every registry entry
    // for the owner section, leaving out those that make none.
    void Build(const std::vector<ReportTypeMaker>& registry, CCoordSubset* owner);

private:
    std::vector<CReportTypeBase*> m_entries;
    std::uint16_t m_ownsEntries = 0;
};
