#pragma once
// What a pressure table needs of the sample's report types, and the table's own
// list of them. The report side's report types answer through CPointReportType;
// the list only refers to them (the sample owns the report types), so copying
// or destroying a list never touches a report type.

#include <vector>

#include "conditions/points/ReportNumberList.h"

class CPressureRange;

class CPointReportType {
public:
    virtual ~CPointReportType();

    virtual ReportID GetReportNumber() const = 0;
    // Whether the report type keeps per-point exclusions (fits and pore-size
    // reports do; the isotherm, options and log reports do not).
    virtual bool TakesPointExclusions() const = 0;
    // The range of isotherm points the report uses; none in a report type without one.
    virtual CPressureRange* GetPressureRange() { return nullptr; }
    virtual const CPressureRange* GetPressureRange() const { return nullptr; }
    // Keeps the chosen-point pressure of the index (0 to 2) in report types that choose points by
    // pressure (the summary); the others have none to keep.
    virtual void SetChosenPressure(int /*index*/, double /*pressure*/) {}
};

class CTableReportList : public CReportNumberList {
public:
    CTableReportList() = default;
    explicit CTableReportList(std::vector<const CPointReportType*> types);

    int GetCount() const override;
    ReportID GetReportNumber(int index) const override;

    // The report type at the index; null outside the list.
    const CPointReportType* GetAt(int index) const;
    void Add(const CPointReportType* type);
    // Removes the reference at the index (the report type itself stays).
    void RemoveAt(int index);
    // A new list referring to the same report types in the same order.
    CTableReportList CloneReferences() const { return *this; }

private:
    std::vector<const CPointReportType*> m_types;
};
