// The one place that makes report items by kind, for the Add operations and the file
// reader. Each item kind adds its case here.
#include <memory>

#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/header/ReportHeaderData.h"
#include "reports/model/header/ReportImageData.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportTableData.h"

std::unique_ptr<CReportDataItemBase> CReportTypeData::CreateItem(std::uint32_t kind)
{
    switch (kind) {
    case kItemText:
        return std::make_unique<CReportTextData>();
    case kItemTable:
        return std::make_unique<CReportTableData>();
    case kItemGraph:
        return std::make_unique<CReportGraphData>();
    case kItemImage:
        return std::make_unique<CReportImageData>();
    case kItemHeader:
        return std::make_unique<CReportHeaderData>();
    default:
        return nullptr;
    }
}
