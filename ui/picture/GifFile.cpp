/*
 * Walks a GIF block by block and records byte offsets instead of decoding pixels. ParseGif gathers
 * the graphic control extensions it meets and hands them to the next image, then starts gathering
 * afresh. BuildFrameGif later copies those ranges out of the same data, so it must be given the
 * very bytes that were parsed.
 */
#include "ui/picture/GifFile.h"

#include <algorithm>

namespace {

constexpr std::size_t kHeaderSize = 13;  // signature, version, logical screen descriptor
constexpr std::size_t kDescriptorSize = 10;  // ',' and nine bytes
constexpr std::uint8_t kExtension = 0x21;    // '!'
constexpr std::uint8_t kImage = 0x2C;        // ','
constexpr std::uint8_t kTrailer = 0x3B;      // ';'
constexpr std::uint8_t kGraphicControl = 0xF9;

// Low byte first: the bytes 0x2C 0x01 give 300. There is no bounds check here, so callers make
// sure that pos + 1 lies inside the data.
int U16(std::span<const std::uint8_t> data, std::size_t pos) { return data[pos] | (data[pos + 1] << 8); }

void PutU16(std::vector<std::uint8_t>& out, std::size_t pos, int value) {
    out[pos] = static_cast<std::uint8_t>(value & 0xFF);
    out[pos + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

// The top bit says that a table follows and the low three bits give its size: 0x81 means 3 * (2 <<
// 1) = 12 bytes, four colours.
std::size_t ColourTableSize(std::uint8_t packed) { return (packed & 0x80) ? 3u * (2u << (packed & 7)) : 0; }

// Skips data sub-blocks up to and past their terminator; false when the data ends first.
bool SkipSubBlocks(std::span<const std::uint8_t> data, std::size_t& pos) {
    while (pos < data.size()) {
        const std::size_t length = data[pos++];
        if (length == 0) return true;
        // Compares with what is left rather than adding to pos, so the sum cannot run past the
        // end.
        if (length > data.size() - pos) return false;
        pos += length;
    }
    return false;
}

}  // namespace

bool IsGifData(std::span<const std::uint8_t> data) {
    return data.size() >= 3 && data[0] == 'G' && data[1] == 'I' && data[2] == 'F';
}

std::optional<SGifFile> ParseGif(std::span<const std::uint8_t> data) {
    if (!IsGifData(data) || data.size() < kHeaderSize) return std::nullopt;
    SGifFile gif;
    gif.screenWidth = U16(data, 6);
    gif.screenHeight = U16(data, 8);
    const std::uint8_t packed = data[10];
    const std::size_t tableSize = ColourTableSize(packed);
    if (tableSize > data.size() - kHeaderSize) return std::nullopt;
    gif.headerEnd = kHeaderSize + tableSize;
    gif.hasGlobalTable = tableSize > 0;
    if (gif.hasGlobalTable) {
        const std::size_t index = data[11];
        // The index comes from the file and may lie outside the table: with 12 bytes, index 3 ends
        // at byte 11 and fits, while index 4 would need byte 14 and leaves the background white.
        if (3 * index + 2 < tableSize) {
            const std::size_t entry = kHeaderSize + 3 * index;
            gif.background = (std::uint32_t(data[entry]) << 16) | (std::uint32_t(data[entry + 1]) << 8) | data[entry + 2];
        }
    }

    // These three wait for the next image; extensions with other labels are skipped without
    // touching them.
    std::vector<SGifImage::Range> controls;
    int delay = -1;
    int disposal = 0;
    std::size_t pos = gif.headerEnd;
    while (pos < data.size()) {
        const std::size_t start = pos;
        const std::uint8_t introducer = data[pos++];
        if (introducer == kExtension) {
            if (pos >= data.size()) break;
            const std::uint8_t label = data[pos++];
            const std::size_t body = pos;
            // Success means that the length byte at body and the bytes it counts are present, so
            // the reads below stay inside the data.
            if (!SkipSubBlocks(data, pos)) break;
            if (label == kGraphicControl) {
                // Block size 4: packed fields, delay, transparent colour index.
                if (data[body] >= 4) {
                    // Bits 2 to 4 hold the disposal: packed 0x08 gives 2.
                    disposal = (data[body + 1] >> 2) & 7;
                    delay = U16(data, body + 2);
                }
                controls.push_back({start, pos});
            }
        } else if (introducer == kImage) {
            if (data.size() - start < kDescriptorSize) break;
            SGifImage image;
            image.left = U16(data, start + 1);
            image.top = U16(data, start + 3);
            image.width = U16(data, start + 5);
            image.height = U16(data, start + 7);
            pos = start + kDescriptorSize;
            // The top bit of the descriptor's last byte tells whether the image brings its own
            // colour table.
            const std::size_t localTable = ColourTableSize(data[start + 9]);
            // The local colour table and the LZW minimum code size byte.
            if (localTable + 1 > data.size() - pos) break;
            pos += localTable + 1;
            if (!SkipSubBlocks(data, pos)) break;
            image.delay = delay;
            image.disposal = disposal;
            image.controls = std::move(controls);
            image.image = {start, pos};
            gif.images.push_back(std::move(image));
            // A moved-from vector has no promised content, so it is cleared before the next image
            // collects into it.
            controls.clear();
            delay = -1;
            disposal = 0;
        } else {
            // The trailer (or anything unknown) ends the walk.
            break;
        }
    }
    return gif;
}

std::vector<std::uint8_t> BuildFrameGif(std::span<const std::uint8_t> data, const SGifFile& gif,
                                        const SGifImage& image) {
    std::vector<std::uint8_t> out;
    const auto append = [&](std::size_t begin, std::size_t end) {
        const std::size_t at = out.size();
        out.resize(at + (end - begin));
        std::copy(data.begin() + static_cast<std::ptrdiff_t>(begin), data.begin() + static_cast<std::ptrdiff_t>(end),
                  out.begin() + static_cast<std::ptrdiff_t>(at));
    };
    out.reserve(gif.headerEnd + image.image.end - image.image.begin + 16);
    append(0, gif.headerEnd);
    // Graphic control extensions belong to version 89a.
    out[3] = '8';
    out[4] = '9';
    out[5] = 'a';
    PutU16(out, 6, image.width);
    PutU16(out, 8, image.height);
    for (const SGifImage::Range& control : image.controls) append(control.begin, control.end);
    const std::size_t descriptor = out.size();
    append(image.image.begin, image.image.end);
    // Only the position is zeroed; size, flags and pixel data stay as they were in the file.
    PutU16(out, descriptor + 1, 0);
    PutU16(out, descriptor + 3, 0);
    out.push_back(kTrailer);
    return out;
}
