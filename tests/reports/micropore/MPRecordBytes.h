#pragma once
// Stored bytes of MP report options records, field by field as each version lays them
// out, for the record tests and the fuzz seeds.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "tests/support/LittleEndianBytes.h"

class CMPRecordBytes : public TLittleEndianBytes<CMPRecordBytes> {
public:
    // The version byte, then below version 4 the title block: two empty stored texts
    // and the 8 bytes after them.
    static CMPRecordBytes Head(std::uint8_t version)
    {
        CMPRecordBytes bytes;
        bytes.U8(version);
        if (version < 4)
            bytes.Text(std::u16string()).Text(std::u16string()).U32(0).U16(0).U16(0);
        return bytes;
    }
    // An equation record: version 4, a, b, c, the type and the name.
    CMPRecordBytes& Equation(double a, double b, double c, std::uint16_t type, const std::string& name)
    {
        return U8(4).F64(a).F64(b).F64(c).U16(type).Text(name);
    }
    CMPRecordBytes& DefaultEquations()
    {
        return Equation(-5.0, 3.54, 0.333, 0, "Halsey").Equation(13.99, 0.034, 0.5, 1, "Harkins and Jura");
    }
    CMPRecordBytes& Words(std::initializer_list<std::uint16_t> words)
    {
        for (std::uint16_t word : words)
            U16(word);
        return *this;
    }
    // The column record: version 1 and six choices.
    CMPRecordBytes& Columns(std::initializer_list<std::uint16_t> choices) { return U8(1).Words(choices); }
    // One graph record: its version, the plot options' body (flags, minimum and maximum
    // point), the overlay
    // and, in version 2, the plot kind.
    CMPRecordBytes& Graph(std::array<std::uint16_t, 5> flags, double xMin, double yMin, double xMax, double yMax,
                          std::int16_t overlay, std::uint32_t kind, std::uint8_t version = 2)
    {
        U8(version);
        for (std::uint16_t flag : flags)
            U16(flag);
        U16(2).F64(xMin).F64(yMin).U16(2).F64(xMax).F64(yMax).I16(overlay);
        return version >= 2 ? U32(kind) : *this;
    }
    CMPRecordBytes& DefaultGraph(std::uint32_t kind) { return Graph({1, 1, 1, 1, 0}, 0, 0, 1, 1000, 0, kind); }
    CMPRecordBytes& Range(double low, double high, std::uint16_t relative) { return U8(2).F64(low).F64(high).U16(relative); }

    // The record a new report writes after its defaults.
    static CMPRecordBytes Defaults()
    {
        CMPRecordBytes bytes = Head(4);
        bytes.U16(1).DefaultEquations().Words({1, 0, 0, 0, 0, 0}).Columns({8, 9, 1, 2, 3, 4});
        for (std::uint32_t kind = 2; kind <= 5; ++kind)
            bytes.DefaultGraph(kind);
        return bytes.Range(0.0, 1.0, 1);
    }
};

// The report block of the older method files that the MP converter reads: 398 bytes,
// zero but for the fields set.
class COldMPBlock {
public:
    COldMPBlock() : bytes(398, '\0') {}
    COldMPBlock& Byte(std::size_t at, std::int8_t value)
    {
        bytes[at] = static_cast<char>(value);
        return *this;
    }
    COldMPBlock& Real(std::size_t at, float value)
    {
        CLittleEndianBytes field;
        field.F32(value);
        bytes.replace(at, 4, field.Str());
        return *this;
    }
    std::string bytes;
};
