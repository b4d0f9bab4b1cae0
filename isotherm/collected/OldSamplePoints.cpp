// Picking the points out of older sample records by their fixed byte offsets.
#include "isotherm/collected/OldSamplePoints.h"

#include <bit>
#include <cstddef>

namespace {

// Byte offsets of one record format, counted from the record's start; the four arrays each have
// room for capacity points.
struct SLayout {
    std::size_t pressureKind;  // kNone where the layout has none
    std::size_t sampleMass;
    std::size_t saturationPressure;
    std::size_t flagMode;
    std::size_t pointCount;
    std::size_t adsorptionCount;
    std::size_t pressures;
    std::size_t quantities;
    std::size_t minutes;
    std::size_t flags;
    std::uint16_t capacity;
};

// The largest offset there is, so it cannot be mistaken for a real position.
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// The values follow the member order of SLayout. Array widths can be checked against the capacity:
// pressures at 745 plus 200 * 4 bytes end at 1545, where the flags begin.
constexpr SLayout kLayout1{0, 193, kNone, kNone, 1746, 1748, 745, 1750, 2550, 1545, 200};
constexpr SLayout kLayout2{0, 193, kNone, kNone, 1739, kNone, 729, 1741, 2541, 1529, 200};
constexpr SLayout kLayout3{kNone, 8520, 8524, 8334, 8600, kNone, 8604, 12604, 16604, 18604, 1000};

// The reading methods do not check the offset; a caller must have asked Holds first.
class CRecordReader {
public:
    explicit CRecordReader(std::string_view record) : m_record(record) {}

    // Whether width bytes from the offset lie inside the record.
    bool Holds(std::size_t offset, std::size_t width) const
    {
        // Subtracting after the first test avoids a sum that could wrap. In a 10-byte record, 4
        // bytes from offset 8 are refused because only 2 remain.
        return offset <= m_record.size() && width <= m_record.size() - offset;
    }
    std::uint8_t U8(std::size_t offset) const { return static_cast<std::uint8_t>(m_record[offset]); }
    std::uint16_t U16(std::size_t offset) const
    {
        // Low byte first, whatever the host's byte order: 0x34 0x12 gives 0x1234.
        return static_cast<std::uint16_t>(U8(offset) | (U8(offset + 1) << 8));
    }
    std::uint32_t U32(std::size_t offset) const
    {
        return static_cast<std::uint32_t>(U16(offset)) | (static_cast<std::uint32_t>(U16(offset + 2)) << 16);
    }
    float F32(std::size_t offset) const { return std::bit_cast<float>(U32(offset)); }

private:
    std::string_view m_record;
};

std::optional<SOldSamplePoints> ReadLayout(std::string_view bytes, const SLayout& layout)
{
    const CRecordReader record(bytes);
    const auto holds = [&record](std::size_t offset, std::size_t width) {
        return offset == kNone || record.Holds(offset, width);
    };
    // The single fields are checked before the point count is read, since the array checks depend
    // on that count. Sample mass and point count are read without a kNone test, so each layout
    // must give them an offset.
    if (!holds(layout.pressureKind, 1) || !holds(layout.sampleMass, 4) || !holds(layout.saturationPressure, 4) ||
        !holds(layout.flagMode, 1) || !holds(layout.pointCount, 2) || !holds(layout.adsorptionCount, 2))
        return std::nullopt;
    SOldSamplePoints points;
    points.pointCount = record.U16(layout.pointCount);
    // A count beyond the record's arrays would read the neighbouring fields as points.
    if (points.pointCount > layout.capacity || !holds(layout.pressures, 4u * points.pointCount) ||
        !holds(layout.quantities, 4u * points.pointCount) || !holds(layout.minutes, 2u * points.pointCount) ||
        !holds(layout.flags, points.pointCount))
        return std::nullopt;
    if (layout.pressureKind != kNone)
        points.pressureKind = record.U8(layout.pressureKind);
    points.sampleMass = record.F32(layout.sampleMass);
    if (layout.saturationPressure != kNone)
        points.saturationPressure = record.F32(layout.saturationPressure);
    if (layout.flagMode != kNone)
        points.flagMode = record.U8(layout.flagMode);
    // The stored count is signed: 0xFFFF is read as -1. The loaders of CGasCollPressTable that use
    // it limit it to 0 up to the point count.
    if (layout.adsorptionCount != kNone)
        points.adsorptionCount = static_cast<std::int16_t>(record.U16(layout.adsorptionCount));
    // The four lists grow together to exactly pointCount entries, which the table's loaders
    // require before they take a record.
    for (std::size_t index = 0; index < points.pointCount; ++index) {
        points.pressures.push_back(record.F32(layout.pressures + 4 * index));
        points.quantities.push_back(record.F32(layout.quantities + 4 * index));
        points.minutes.push_back(record.U16(layout.minutes + 2 * index));
        points.flags.push_back(record.U8(layout.flags + index));
    }
    return points;
}

}  // namespace

std::optional<SOldSamplePoints> ReadOldSampleLayout1(std::string_view record)
{
    return ReadLayout(record, kLayout1);
}

// This layout has no adsorption count, so the result keeps the default of SOldSamplePoints.
std::optional<SOldSamplePoints> ReadOldSampleLayout2(std::string_view record)
{
    return ReadLayout(record, kLayout2);
}

// Has neither pressure kind nor adsorption count, but does supply the saturation pressure and flag
// mode that LoadFromOldSampleScanned passes on.
std::optional<SOldSamplePoints> ReadOldSampleLayout3(std::string_view record)
{
    return ReadLayout(record, kLayout3);
}
