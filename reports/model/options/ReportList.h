#pragma once
// The report types a report-options section offers, in their order, one per report
// number. The section builds the list when it is made and owns its entries.

#include <cstdint>
#include <functional>
#include <vector>

#include "reports/model/options/SelectableReportType.h"
#include "storage/reportservices/ReportListBase.h"

class CCoordSubset;

namespace NReportOutput {

// Makes a report type for an owner section; null when the type is not offered there.
using ReportTypeMaker = std::function<CSelectableReportType*(CCoordSubset* owner)>;

class CReportListBase : public ::CReportListBase {
public:
    CReportListBase() = default;
    ~CReportListBase() override;

    // The entry at index; null at or past the count.
    CSelectableReportType* GetAt(int index) const;
    int GetCount() const override { return static_cast<int>(m_entries.size()); }
    // The file layer's view has no report-type class of its own yet.
    CReportType* GetItem(int) const override { return nullptr; }
    // The first index whose report type answers the number; -1 when none does.
    int IndexOfId(std::uint16_t reportNumber) const;
    CSelectableReportType* GetById(std::uint16_t reportNumber) const;

    // Appends; false (entry not taken) for null or when the list is full.
    bool Add(CSelectableReportType* type);
    // Drops the entry at index, deleting it when the list owns its entries.
    void RemoveAt(int index);
    void Clear() override;
    void SetOwning(bool owns) { SetOwnsEntries(owns ? 1 : 0); }

    // A list that does not own its entries and holds the same report types in order.
    CReportListBase* Clone() const;
    // Empties the list, owns what follows and adds an instance of every registry entry
    // for the owner section, leaving out those that make none.
    void Build(const std::vector<ReportTypeMaker>& registry, CCoordSubset* owner);

private:
    std::vector<CSelectableReportType*> m_entries;
};

}  // namespace NReportOutput
