/*
 * Stores a point in two little-endian layouts: the tagged body of a single point and the wider
 * image of a table element. In both, reading goes through temporary values, so a short input
 * leaves the target point unchanged.
 */
#include "storage/reflection/VXPoint.h"

#include <istream>
#include <ostream>

#include "core/data/ReadWholeOrNothing.h"
#include "core/io/BinaryIO.h"

namespace {
constexpr std::uint16_t kPointTag = 2;
}  // namespace

CVXPoint::~CVXPoint() = default;

void CVXPoint::SetDefaults()
{
    m_x = 0;
    m_y = 0;
}

std::size_t CVXPoint::GetStoredSize() const
{
    return kStoredSize;
}

std::uint16_t CVXPoint::ReadBody(std::istream& in)
{
    return ReadWholeOrNothing(*this, in, [](CVXPoint& read, std::istream& s) {
        std::uint16_t tag = 0;
        // The tag is read only to move past it; its value is not checked. The chain stops at the
        // first read that fails.
        return ReadLE(s, tag) && ReadLE(s, read.m_x) && ReadLE(s, read.m_y);
    });
}

std::uint16_t CVXPoint::WriteBody(std::ostream& out) const
{
    // Two bytes of tag and two doubles of eight make the 18 bytes of kStoredSize.
    WriteLE(out, kPointTag);
    WriteLE(out, m_x);
    WriteLE(out, m_y);
    return StreamOk(out);
}

bool TableElementImage<CVXPoint>::Write(std::ostream& out, const CVXPoint& point)
{
    // Eight bytes of zeros and two doubles make 24, which must stay equal to Size.
    WriteLE(out, std::uint64_t{0});
    WriteLE(out, point.X());
    WriteLE(out, point.Y());
    return !out.fail();
}

bool TableElementImage<CVXPoint>::Read(std::istream& in, CVXPoint& point)
{
    std::uint64_t ignored = 0;
    double x = 0;
    double y = 0;
    if (!ReadLE(in, ignored) || !ReadLE(in, x) || !ReadLE(in, y))
        return false;
    // Reached only when all three reads succeeded.
    point = CVXPoint(x, y);
    return true;
}
