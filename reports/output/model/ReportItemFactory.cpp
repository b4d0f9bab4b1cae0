// The one place that makes report items by kind, for the Add operations and the file
// reader. Each item kind adds its case here.
#include <memory>

#include "reports/output/model/ReportTextData.h"
#include "reports/output/model/ReportTypeData.h"

std::unique_ptr<CReportDataItemBase> CReportTypeData::CreateItem(std::uint32_t kind)
{
    switch (kind) {
    case kItemText:
        return std::make_unique<CReportTextData>();
    default:
        return nullptr;
    }
}
