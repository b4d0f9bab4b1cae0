#pragma once
// The audit-trail report's model without its rows: title, one report, its header and the
// three-column table (date, time, text). The model output fills the table from a reading;
// the writers that go a row at a time take the table's columns and the header from it and
// fill no rows, or a page's worth at a time.

#include <memory>

#include "core/text/Str.h"
#include "reports/model/tables/ReportColumnTable.h"

class CReportDataItemBase;
class CReportHeaderData;
class CReportModel;
class CReportTableData;
class CReportTypeData;
namespace NAuditTrail {
struct SCheck;
}

struct SAuditTrailSkeleton {
    std::shared_ptr<CReportModel> model;
    CReportTypeData* report = nullptr;
    CReportHeaderData* header = nullptr;
    CReportDataItemBase* last = nullptr;
    std::unique_ptr<CReportColumnTable> table;

    CReportTableData* TableData() const { return table ? table->GetTable() : nullptr; }
    // The header's title, program, page number and verification line.
    void FillHeader(const NAuditTrail::SCheck& check);
    void AddRow(const CStr& date, const CStr& time, const CStr& text);
};

std::unique_ptr<SAuditTrailSkeleton> MakeAuditTrailSkeleton();
