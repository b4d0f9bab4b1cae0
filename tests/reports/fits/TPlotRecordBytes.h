#pragma once
// Stored bytes of t-plot options records, field by field as each version lays them out.
// The curves, plot options and pressure range are sub-records of their own classes,
// written here from their stored layouts.

#include <string>
#include <utility>
#include <vector>

#include "calc/thickness/ClosedFormEquations.h"
#include "core/text/Str.h"
#include "tests/support/LittleEndianBytes.h"

class CTPlotRecordBytes : public TLittleEndianBytes<CTPlotRecordBytes> {
public:
    // The title block of records before version 5: two 80-byte texts, u32, u16, u16.
    CTPlotRecordBytes& Titles() { return Ansi("Title", 80).Ansi("", 80).U32(0).U16(0).U16(0); }
    // A closed-form curve, version 4: three parameters, its type, its name.
    CTPlotRecordBytes& Curve(double a, double b, double c, std::uint16_t type, const std::u16string& name)
    {
        return U8(4).F64(a).F64(b).F64(c).U16(type).Text(name);
    }
    // A curve with the parameters its class starts with and its name text.
    CTPlotRecordBytes& DefaultCurve(Equation&& curve, std::uint16_t type, unsigned int nameId)
    {
        curve.Reset();
        return Curve(curve.a, curve.b, curve.c, type, CStr(nameId).Text());
    }
    // The user-defined curve, version 4: the count, each point, the name.
    CTPlotRecordBytes& UserCurve(const std::vector<std::pair<double, double>>& points, const std::u16string& name)
    {
        U8(4).U16(static_cast<std::uint16_t>(points.size()));
        for (const auto& [x, y] : points)
            U16(2).F64(x).F64(y);
        return Text(name);
    }
    // Plot options, version 1: five flags, the minimum and the maximum point.
    CTPlotRecordBytes& Plot(std::vector<std::uint16_t> flags, double x0, double y0, double x1, double y1)
    {
        U8(1);
        for (std::uint16_t flag : flags)
            U16(flag);
        return U16(2).F64(x0).F64(y0).U16(2).F64(x1).F64(y1);
    }
    CTPlotRecordBytes& DefaultPlot() { return Plot({1, 1, 1, 1, 0}, 0, 0, 1, 1000); }
    // A pressure range: version 2, lower, upper, kind (1 relative).
    CTPlotRecordBytes& Range(double lower, double upper, std::uint16_t kind = 1)
    {
        return U8(2).F64(lower).F64(upper).U16(kind);
    }
};
