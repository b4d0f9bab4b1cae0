/*
 * Holds a reading's values and moves them to and from the stream, Po first and minutes second in
 * both directions.
 */
#include "conditions/pot/PoPoint.h"

#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"

PoPoint::~PoPoint() = default;

void PoPoint::SetDefaults()
{
    Po = 0.0;
    minutes = 0;
}

std::uint16_t PoPoint::ReadBody(std::istream& in)
{
    // Locals take the bytes, so a failure at the minutes cannot leave a new Po beside old minutes.
    double po = 0.0;
    std::uint16_t readMinutes = 0;
    if (!ReadLE(in, po) || !ReadLE(in, readMinutes))
        return 0;
    Po = po;
    minutes = readMinutes;
    return StreamOk(in);
}

std::uint16_t PoPoint::WriteBody(std::ostream& out) const
{
    WriteLE(out, Po);
    WriteLE(out, minutes);
    return StreamOk(out);
}
