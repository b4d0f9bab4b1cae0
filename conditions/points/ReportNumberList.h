#pragma once
// CReportNumberList: what a point needs of the report list of the table that owns
// it: the report numbers in list order. Bit i of a point's exclusion mask means the
// report at index i; the report numbers are the stored form. The owning table
// answers through its report list.

#include <cstdint>

#include "conditions/points/ReportID.h"

class CReportNumberList {
public:
    virtual ~CReportNumberList();

    virtual int GetCount() const = 0;
    // The report number of the report type at the index (0 to GetCount() - 1).
    virtual ReportID GetReportNumber(int index) const = 0;
    // The index of the first report type with that number; -1 when there is none.
    virtual int IndexOfId(ReportID number) const;
};
