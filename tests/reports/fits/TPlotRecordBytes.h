#pragma once
// Stored bytes of t-plot options records, field by field as each version lays them out.
// The curves, plot options and pressure range are sub-records of their own classes,
// written here from their stored layouts.

#include <string>
#include <utility>
#include <vector>

#include "calc/thickness/ClosedFormEquations.h"
#include "core/text/Str.h"
#include "tests/reports/framework/ReportRecordBytes.h"

class CTPlotRecordBytes : public TReportRecordBytes<CTPlotRecordBytes> {
public:
    // Plot options, version 1: five flags, the minimum and the maximum point.
    CTPlotRecordBytes& Plot(std::vector<std::uint16_t> flags, double x0, double y0, double x1, double y1)
    {
        U8(1);
        for (std::uint16_t flag : flags)
            U16(flag);
        return U16(2).F64(x0).F64(y0).U16(2).F64(x1).F64(y1);
    }
    CTPlotRecordBytes& DefaultPlot() { return Plot({1, 1, 1, 1, 0}, 0, 0, 1, 1000); }
};
