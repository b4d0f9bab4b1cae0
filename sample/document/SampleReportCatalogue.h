#pragma once
// The report types a sample document offers, as the file subsystem keeps them for
// document type 300 (registered at start-up with the report types): makers of the
// report options' own instances, and the point table's view of the same list. Both are
// empty while no report type is registered.

#include <vector>

#include "reports/model/options/ReportList.h"

class CTableReportList;

std::vector<ReportTypeMaker> SampleReportCatalogue();
CTableReportList SampleTableReportList();
