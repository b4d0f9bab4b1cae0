/*
 * Holds a pressure interval, tests values against it and keeps its binary record. The bounds may
 * be held in either order, and both tests sort them first. Read stores the version byte in the
 * version member and ReadBody chooses among three layouts by it. The offset functions at the end
 * measure where the private members lie, for the reflection description.
 */
#include "isotherm/range/PressureRange.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include "core/data/ReadWholeOrNothing.h"
#include "core/io/BinaryIO.h"
#include "isotherm/range/PointBounds.h"

namespace {

// Versions 0 and 1 kept no flag; relative pressures never exceed this.
constexpr double kLegacyRelativeLimit = 1.5;

}  // namespace

CPressureRange::CPressureRange() = default;

CPressureRange::CPressureRange(double minimum, double maximum, std::uint16_t relative)
    : m_min(minimum), m_max(maximum), m_relative(relative)
{
}

CPressureRange::~CPressureRange() = default;

void CPressureRange::SetRelative(std::uint16_t relative)
{
    m_relative = relative;
}

void CPressureRange::Set(double minimum, double maximum, std::uint16_t relative)
{
    m_min = minimum;
    m_max = maximum;
    // Goes through the virtual setter, so a derived class that overrides it also sees flag changes
    // made here.
    SetRelative(relative);
}

bool CPressureRange::Contains(double x) const
{
    // Bounds held as 0.3 and 0.05 are tested as 0.05 to 0.3. The comparison is exact, unlike
    // ContainsPoint: 0.300000013 is outside this range here but inside there.
    const auto [low, high] = std::minmax(m_min, m_max);
    return x >= low && x <= high;
}

bool CPressureRange::ContainsPoint(double x) const
{
    // The sorting is needed because IsWithinAtStoredPrecision finds nothing inside when the lower
    // bound is above the upper one.
    const auto [low, high] = std::minmax(m_min, m_max);
    return IsWithinAtStoredPrecision(x, low, high);
}

void CPressureRange::SetDefaults()
{
    m_min = 0.0;
    m_max = 1.0;
    m_relative = 1;
}

std::uint16_t CPressureRange::Read(std::istream& in)
{
    // Version 0 is a layout of its own, which the general rule would refuse.
    std::uint8_t version = 0;
    if (!ReadLE(in, version))
        return 0;
    if (version > CurrentVersion) {
        SetVersionMember(version);
        SetDefaults();
        // Nothing says where a newer record ends: what follows must not be read.
        in.setstate(std::ios::failbit);
        return 0;
    }
    // Cut short, the range stays as it was, and so does the version it came with.
    const std::uint8_t previous = GetVersionMember();
    // ReadBody takes its layout from this member, so it is set before the call and put back if the
    // body fails.
    SetVersionMember(version);
    if (const std::uint16_t result = ReadBody(in))
        return result;
    SetVersionMember(previous);
    return 0;
}

std::uint16_t CPressureRange::ReadBody(std::istream& in)
{
    const std::uint8_t version = GetVersionMember();
    // The values go into the range handed to the lambda; answering false at the first missing one
    // keeps a half-read range from reaching this object.
    return ReadWholeOrNothing(*this, in, [version](CPressureRange& read, std::istream& s) {
        if (!ReadLE(s, read.m_min) || !ReadLE(s, read.m_max))
            return false;
        if (version >= 2)
            return ReadLE(s, read.m_relative);
        if (version == 1) {
            // Both values are dropped, but they must be consumed so that the stream stands at the
            // end of the record.
            std::uint16_t unused = 0;
            if (!ReadLE(s, unused) || !ReadLE(s, unused))
                return false;
        }
        // A maximum of 1.0 gives relative, 760 gives absolute; exactly 1.5 still counts as
        // relative.
        read.m_relative = read.m_max > kLegacyRelativeLimit ? 0 : 1;
        return true;
    });
}

std::uint16_t CPressureRange::WriteBody(std::ostream& out) const
{
    // The order is that of the version 2 layout: 8 + 8 + 2 bytes, which with the version byte make
    // StoredSize, 19.
    WriteLE(out, m_min);
    WriteLE(out, m_max);
    WriteLE(out, m_relative);
    return StreamOk(out);
}

namespace {

template <class Member>
std::uint32_t OffsetIn(const CPressureRange& owner, const Member& member)
{
    // Measured on a real object, because offsetof is not guaranteed for a class with virtual
    // functions.
    return static_cast<std::uint32_t>(reinterpret_cast<const char*>(&member) -
                                      reinterpret_cast<const char*>(&owner));
}

}  // namespace

std::uint32_t CPressureRange::MinOffset()
{
    const CPressureRange range;
    return OffsetIn(range, range.m_min);
}

std::uint32_t CPressureRange::MaxOffset()
{
    const CPressureRange range;
    return OffsetIn(range, range.m_max);
}

std::uint32_t CPressureRange::RelativeOffset()
{
    const CPressureRange range;
    return OffsetIn(range, range.m_relative);
}
