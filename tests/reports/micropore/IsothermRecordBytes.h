#pragma once
// Stored bytes of isotherm report options records, field by field as each version lays
// them out, for the record tests and the fuzz seeds.

#include <array>
#include <cstdint>
#include <initializer_list>

#include "tests/support/LittleEndianBytes.h"

class CIsothermRecordBytes : public TLittleEndianBytes<CIsothermRecordBytes> {
public:
    // The title block of records before version 7 as the later versions wrote it: two
    // empty stored texts and the 8 bytes after them (22 bytes).
    CIsothermRecordBytes& Titles() { return Text(std::u16string()).Text(std::u16string()).U32(0).U16(0).U16(0); }
    // One plot options record (47 bytes): version 1, five flags, the minimum and the
    // maximum point (coordinate count 2, x, y).
    CIsothermRecordBytes& Plot(std::array<std::uint16_t, 5> flags, double xMin, double yMin, double xMax, double yMax,
                               std::uint8_t version = 1)
    {
        U8(version);
        for (std::uint16_t flag : flags)
            U16(flag);
        return U16(2).F64(xMin).F64(yMin).U16(2).F64(xMax).F64(yMax);
    }
    CIsothermRecordBytes& DefaultPlot() { return Plot({1, 1, 1, 1, 0}, 0, 0, 1, 1000); }
    // A plot that differs from the defaults in every field.
    CIsothermRecordBytes& MarkedPlot() { return Plot({0, 1, 1, 0, 1}, 0.1, 5, 0.9, 500); }
    // The version byte, then the titles below version 7.
    static CIsothermRecordBytes Head(std::uint8_t version)
    {
        CIsothermRecordBytes bytes;
        bytes.U8(version);
        if (version < 7)
            bytes.Titles();
        return bytes;
    }
    // A body of version 4 and up without its interactive-plot word: five marked plots,
    // tabular options 0, 0, 1, basis 2 with the area, branches 1, 0, the six page
    // switches and the molar mass.
    static CIsothermRecordBytes FullBody(std::uint8_t version, double area, std::initializer_list<std::uint16_t> pages,
                                         double molWeight)
    {
        CIsothermRecordBytes bytes = Head(version);
        for (int plot = 0; plot < 5; ++plot)
            bytes.MarkedPlot();
        return bytes.Words({0, 0, 1}).U16(2).F64(area).Words({1, 0}).Words(pages).F64(molWeight);
    }
    CIsothermRecordBytes& Words(std::initializer_list<std::uint16_t> words)
    {
        for (std::uint16_t word : words)
            U16(word);
        return *this;
    }
};
