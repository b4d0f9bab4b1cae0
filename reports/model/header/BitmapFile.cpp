/*
 * Locates the bitmap information and the pixel bits inside the bytes of a bitmap file, without
 * copying them. The sizes and offsets stored in the file are read first and then compared with the
 * number of bytes held. The first check that fails ends the search with an empty result.
 */
#include "reports/model/header/BitmapFile.h"

#include <cstdlib>

namespace {

constexpr std::uint64_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kBitFields = 3;

// Reads little-endian whatever the byte order of the machine. There is no bounds check here: the
// caller makes sure that at + 3 lies inside the span.
std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at)
{
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at)
{
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

}  // namespace

SBitmapParts FindBitmapParts(std::span<const std::uint8_t> file)
{
    // 26 bytes cover the reads at 10 and 14 as well as the fields of a core header. Longer headers
    // are read only after infoSize has been compared with the file size.
    if (file.size() < kFileHeaderSize + kCoreHeaderSize)
        return {};
    const std::uint64_t bitsOffset = U32(file, 10);
    const std::uint32_t infoSize = U32(file, 14);
    if (infoSize < kCoreHeaderSize || kFileHeaderSize + infoSize > file.size())
        return {};

    std::int64_t width = 0, height = 0;
    std::uint32_t bitCount = 0, compression = kUncompressed, colorsUsed = 0, colorEntrySize = 3;
    if (infoSize == kCoreHeaderSize) {
        width = U16(file, 18);
        height = U16(file, 20);
        bitCount = U16(file, 24);
    } else if (infoSize >= kInfoHeaderSize) {
        // The cast restores the sign, so a top-down height stays negative and a width with the top
        // bit set is refused below.
        width = static_cast<std::int32_t>(U32(file, 18));
        height = static_cast<std::int32_t>(U32(file, 22));
        bitCount = U16(file, 28);
        compression = U32(file, 30);
        colorsUsed = U32(file, 46);
        colorEntrySize = 4;
    } else {
        return {};
    }
    if (width <= 0 || height == 0)
        return {};
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32)
        return {};

    // A count of zero means a full table at 8 bits or fewer. With 8 bits and a 40-byte header the
    // table ends at 14 + 40 + 256 * 4 = 1078.
    std::uint64_t colors = colorsUsed;
    if (bitCount <= 8 && colors == 0)
        colors = 1ull << bitCount;
    std::uint64_t tableEnd = kFileHeaderSize + infoSize + colors * colorEntrySize;
    if (compression == kBitFields && infoSize == kInfoHeaderSize)
        tableEnd += 12;  // the three channel masks follow the header
    if (bitsOffset < tableEnd || bitsOffset >= file.size())
        return {};
    if (compression == kUncompressed || compression == kBitFields) {
        // Rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, which gives 151 / 32 * 4 =
        // 16 bytes. Even the largest width and height at 32 bits keep the product below 2^64, and
        // the subtraction cannot wrap because bitsOffset is below the file size.
        const std::uint64_t stride = (static_cast<std::uint64_t>(width) * bitCount + 31) / 32 * 4;
        if (stride * static_cast<std::uint64_t>(std::llabs(height)) > file.size() - bitsOffset)
            return {};
    }
    return {file.data() + kFileHeaderSize, file.data() + bitsOffset};
}
