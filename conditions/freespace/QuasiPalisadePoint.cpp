/*
 * Stores and restores one reference point as three values in a fixed order, which ReadBody and
 * WriteBody must share.
 */
#include "conditions/freespace/QuasiPalisadePoint.h"

#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"

CQuasiPalisadePoint::~CQuasiPalisadePoint() = default;

void CQuasiPalisadePoint::SetDefaults()
{
    *this = CQuasiPalisadePoint();
}

std::uint16_t CQuasiPalisadePoint::ReadBody(std::istream& in)
{
    double readQuantity = 0.0;
    double readPressure = 0.0;
    std::uint16_t readMinutes = 0;
    if (!ReadLE(in, readQuantity) || !ReadLE(in, readPressure) || !ReadLE(in, readMinutes))
        return 0;
    // The members are assigned only after all three reads succeed, so a failed read cannot leave a
    // half-changed point.
    quantity = readQuantity;
    pressure = readPressure;
    minutes = readMinutes;
    return StreamOk(in);
}

std::uint16_t CQuasiPalisadePoint::WriteBody(std::ostream& out) const
{
    WriteLE(out, quantity);
    WriteLE(out, pressure);
    WriteLE(out, minutes);
    return StreamOk(out);
}
