#pragma once
// Stored bytes of alpha-s options records, field by field as each version lays them out,
// for the record tests and the fuzz seeds.

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LittleEndianBytes.h"

class CAlphaSRecordBytes : public TLittleEndianBytes<CAlphaSRecordBytes> {
public:
    // The title block of records before version 5: two 80-byte texts, u32, u16, u16.
    CAlphaSRecordBytes& Titles() { return Ansi("Title", 80).Ansi("", 80).U32(0).U16(0).U16(0); }
    // The reference table: the count, then each point with its tag 2.
    CAlphaSRecordBytes& Reference(const std::vector<std::pair<double, double>>& points)
    {
        U16(static_cast<std::uint16_t>(points.size()));
        for (const auto& [x, y] : points)
            U16(2).F64(x).F64(y);
        return *this;
    }
    // A pressure range record: version 2, lower, upper, kind (1 relative).
    CAlphaSRecordBytes& Range(double lower, double upper, std::uint16_t kind = 1)
    {
        return U8(2).F64(lower).F64(upper).U16(kind);
    }
    // The plot options record: version 1, five flags, the minimum and maximum points.
    CAlphaSRecordBytes& Plot(std::uint16_t overlays = 0, std::uint16_t autoX = 1, std::uint16_t autoY = 1,
                             std::pair<double, double> minimum = {0, 0}, std::pair<double, double> maximum = {1, 1000})
    {
        U8(1).U16(1).U16(1).U16(autoX).U16(autoY).U16(overlays);
        return U16(2).F64(minimum.first).F64(minimum.second).U16(2).F64(maximum.first).F64(maximum.second);
    }
    // An empty stored text: marker, form, length 0.
    CAlphaSRecordBytes& EmptyTitle() { return Text(u""); }

    // A whole record of the version with the given reference, fit range and area (absent
    // below version 2); the pressure range is a nested record from version 3.
    static CAlphaSRecordBytes Record(std::uint8_t version, const std::vector<std::pair<double, double>>& reference,
                                     double from, double to, double area = 0.0)
    {
        CAlphaSRecordBytes bytes;
        bytes.U8(version);
        if (version < 5)
            bytes.Titles();
        bytes.Reference(reference).F64(from).F64(to);
        if (version > 2)
            bytes.Range(0.0, 1.0);
        else
            bytes.F64(0.0).F64(1.0);
        bytes.U16(1).U16(1).Plot().EmptyTitle();
        if (version >= 2)
            bytes.F64(area);
        return bytes;
    }
};
