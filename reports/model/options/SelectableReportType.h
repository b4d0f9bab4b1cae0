#pragma once
// A report type as a report-options section offers it: it answers its report number
// and name, and adds its own lines to the options summary when it is selected.

#include <cstdint>

#include "core/text/Str.h"
#include "reports/model/reporttypes/ReportTypeBase.h"

namespace NReportOutput {

class CSelectableReportType : public CReportTypeBase {
public:
    using CReportTypeBase::CReportTypeBase;

    // The number the selection stores for this report type.
    virtual std::uint16_t GetReportNumber() const = 0;
    virtual CStr GetReportName() const = 0;
};

}  // namespace NReportOutput
