#pragma once
// Stored bytes of Dubinin report options records, field by field as each version lays
// them out, for the record tests and the fuzz seeds.

#include <array>
#include <cstdint>
#include <string>

#include "tests/support/LittleEndianBytes.h"

class CDubininRecordBytes : public TLittleEndianBytes<CDubininRecordBytes> {
public:
    // The version byte, then, below version 5, the title block: two empty stored texts
    // and the 8 bytes after them.
    static CDubininRecordBytes Head(std::uint8_t version)
    {
        CDubininRecordBytes bytes;
        bytes.U8(version);
        if (version < 5)
            bytes.Text(std::u16string()).Text(std::u16string()).U32(0).U16(0).U16(0);
        return bytes;
    }
    CDubininRecordBytes& Words(std::initializer_list<std::uint16_t> words)
    {
        for (std::uint16_t word : words)
            U16(word);
        return *this;
    }
    // A plot options record of the version: five flags, minimum and maximum point.
    CDubininRecordBytes& Plot(std::uint8_t version, std::array<std::uint16_t, 5> flags, double xMin, double yMin,
                              double xMax, double yMax)
    {
        U8(version);
        for (std::uint16_t flag : flags)
            U16(flag);
        return U16(2).F64(xMin).F64(yMin).U16(2).F64(xMax).F64(yMax);
    }
    CDubininRecordBytes& DefaultPlot(std::uint8_t version = 1) { return Plot(version, {1, 1, 1, 1, 0}, 0, 0, 1, 1000); }
    // The column record: version 1 and six choices.
    CDubininRecordBytes& Columns(std::array<std::uint16_t, 6> choices)
    {
        U8(1);
        for (std::uint16_t choice : choices)
            U16(choice);
        return *this;
    }
    // One coefficient entry: marker, the stored name (no characters for an empty one), two f64.
    CDubininRecordBytes& Entry(const std::u16string& name, double value)
    {
        U8(0xE0).U8(0xE0).U16(1);
        if (name.empty())
            U32(0);
        else {
            U32(static_cast<std::uint32_t>(name.size() * 2 + 2));
            for (char16_t c : name)
                U16(c);
            U16(0);
        }
        return F64(value).F64(0.0);
    }
    // The coefficient record with N2, Ar and CO2 and five empty entries (213 bytes).
    CDubininRecordBytes& DefaultCoefficients()
    {
        U8(1).Entry(u"N2", 0.33).Entry(u"Ar", 0.267).Entry(u"CO2", 0.461);
        for (int i = 0; i < 5; ++i)
            Entry(u"", 0.0);
        return *this;
    }
    // A pressure-range record (version 2): lower, upper, relative flag.
    CDubininRecordBytes& Range(double lower, double upper) { return U8(2).F64(lower).F64(upper).U16(1); }
};
