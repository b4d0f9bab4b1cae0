#pragma once
// The report list a BET or Langmuir report type's pressure table is built with.

#include "conditions/tables/TableReportList.h"
#include "reports/model/options/ReportPrototypes.h"
#include "reports/model/reporttypes/ReportTypeBase.h"

namespace NBETLangmuirOptions {

// The sample documents' report types, whose numbers the table rows' exclusions use.
inline CTableReportList SampleReportList()
{
    CTableReportList list;
    for (const CReportTypeBase* prototype : GetReportPrototypes(kSampleDocumentType))
        if (const auto* type = dynamic_cast<const CPointReportType*>(prototype))
            list.Add(type);
    return list;
}

}  // namespace NBETLangmuirOptions
