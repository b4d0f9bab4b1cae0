#pragma once
// Stored bytes of Temkin options records, field by field as each version lays them out,
// for the record tests and the fuzz seeds.

#include "tests/support/LittleEndianBytes.h"

class CTemkinRecordBytes : public TLittleEndianBytes<CTemkinRecordBytes> {
public:
    // The title block of records before version 3: two 80-byte texts, u32, u16, u16.
    CTemkinRecordBytes& Titles() { return Ansi("Title", 80).Ansi("", 80).U32(0).U16(0).U16(0); }
    // Plot options, version 1: flags 1, 1, automatic x and y, overlays; then the corners.
    CTemkinRecordBytes& Plot(std::uint16_t automatic, std::uint16_t overlays, double x0, double y0, double x1,
                             double y1)
    {
        U8(1).U16(1).U16(1).U16(automatic).U16(automatic).U16(overlays);
        return U16(2).F64(x0).F64(y0).U16(2).F64(x1).F64(y1);
    }
    CTemkinRecordBytes& DefaultPlot() { return Plot(1, 0, 0, 0, 1, 1000); }
    // A pressure range record: version 2, lower, upper, kind 0 (absolute).
    CTemkinRecordBytes& Range(double lower, double upper) { return U8(2).F64(lower).F64(upper).U16(0); }
    // Version byte, for older versions the title block and the layout level, then the
    // scaling options and page switches up to the Temkin plot.
    static CTemkinRecordBytes Head(std::uint8_t version, std::uint8_t layout, double capacity = 2.0,
                                   double heat = 4.0)
    {
        CTemkinRecordBytes bytes;
        bytes.U8(version);
        if (version < 3)
            bytes.Titles().U8(layout);
        bytes.U16(1).F64(capacity).U16(1).F64(heat).U16(0).U16(1);
        return bytes;
    }
};
