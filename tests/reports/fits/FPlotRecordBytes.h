#pragma once
// Stored bytes of F-plot options records, field by field as each version lays them out,
// for the record tests and the fuzz seeds.

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LittleEndianBytes.h"

class CFPlotRecordBytes : public TLittleEndianBytes<CFPlotRecordBytes> {
public:
    // The title block of records before version 4: two 80-byte texts, u32, u16, u16.
    CFPlotRecordBytes& Titles() { return Ansi("Title", 80).Ansi("", 80).U32(0).U16(0).U16(0); }
    CFPlotRecordBytes& Point(double x, double y) { return U16(2).F64(x).F64(y); }
    // The count, then each point.
    CFPlotRecordBytes& Points(const std::vector<std::pair<double, double>>& points)
    {
        U16(static_cast<std::uint16_t>(points.size()));
        for (const auto& [x, y] : points)
            Point(x, y);
        return *this;
    }
    // A stored file name: marker 0xE0, form 1, the path as a stored text.
    CFPlotRecordBytes& File(const std::string& path) { return U8(0xE0).U16(1).Text(path); }
    // Plot options, version 1: five flags, the minimum and the maximum point.
    CFPlotRecordBytes& Plot(std::vector<std::uint16_t> flags, double x0, double y0, double x1, double y1)
    {
        U8(1);
        for (std::uint16_t flag : flags)
            U16(flag);
        return Point(x0, y0).Point(x1, y1);
    }
    CFPlotRecordBytes& DefaultPlot() { return Plot({1, 1, 1, 1, 0}, 0, 0, 1, 1000); }
    // A pressure range: version 2, lower, upper, kind (1 relative).
    CFPlotRecordBytes& Range(double lower, double upper, std::uint16_t kind = 1)
    {
        return U8(2).F64(lower).F64(upper).U16(kind);
    }

    // A record of the version with two points, reference "/data/ref.SMP" named "Ref"
    // (version 1 has no name), table off, graph on, overlays and manual x from 0.1 to
    // 0.8, report range 0.02 to 0.95.
    static CFPlotRecordBytes Record(std::uint8_t version)
    {
        CFPlotRecordBytes bytes;
        bytes.U8(version);
        if (version < 4)
            bytes.Titles();
        bytes.Points({{0.1, 50}, {0.5, 85}}).File("/data/ref.SMP");
        if (version >= 2)
            bytes.Text("Ref");
        bytes.U16(0).U16(1).Plot({1, 1, 0, 1, 0}, 0.1, 0, 0.8, 3);
        if (version >= 3)
            bytes.Range(0.02, 0.95);
        else
            bytes.F64(0.02).F64(0.95);
        return bytes;
    }
};
