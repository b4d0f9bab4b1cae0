#pragma once
// A versioned record whose layout grew, and its stored image written field by field,
// for the tests of the data-container reads.

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>

#include "core/data/DataContainer.h"
#include "core/io/BinaryIO.h"

// Version 1 held a, version 2 added b, version 3 added c.
class CGrowingRecord : public CDataContainer {
public:
    CGrowingRecord() { SetDefaults(); }

    std::uint32_t a = 0;
    std::uint16_t b = 0;
    double c = 0;

    void SetDefaults() override
    {
        a = 7;
        b = 8;
        c = 9.5;
    }
    std::uint8_t GetVersion() const override { return 3; }
    std::size_t GetStoredSize() const override { return 1 + 4 + 2 + 8; }
    std::uint16_t ReadBody(std::istream& in) override
    {
        const std::uint8_t version = GetVersionMember();
        ReadLE(in, a);
        if (version >= 2)
            ReadLE(in, b);
        else
            b = 8;
        if (version >= 3)
            ReadLE(in, c);
        else
            c = 9.5;
        return StreamOk(in);
    }
    std::uint16_t WriteBody(std::ostream& out) const override
    {
        WriteLE(out, a);
        WriteLE(out, b);
        WriteLE(out, c);
        return StreamOk(out);
    }

    bool SameValue(const CGrowingRecord& other) const { return a == other.a && b == other.b && c == other.c; }
};

inline CGrowingRecord GrowingRecord(std::uint32_t a, std::uint16_t b, double c)
{
    CGrowingRecord record;
    record.a = a;
    record.b = b;
    record.c = c;
    return record;
}

// The stored image: version byte, a (u32), b (u16), then c (f64) when given.
inline std::string GrowingImage(std::uint8_t version, std::uint32_t a, std::uint16_t b, std::optional<double> c = {})
{
    std::ostringstream out(std::ios::binary);
    WriteLE(out, version);
    WriteLE(out, a);
    WriteLE(out, b);
    if (c)
        WriteLE(out, *c);
    return out.str();
}
