#pragma once
// The block structure of a GIF file, walked by the GIF89a rules: the logical screen, the
// global colour table with the background colour, and each image with the graphic control
// extension(s) before it. Images stay undecoded; BuildFrameGif cuts one out as a GIF of
// its own, so that each frame of an animation can be decoded and placed by itself.
//
// The walk never reads past the data: it ends at the trailer, at an unknown introducer or
// where the data is cut short (an image cut short is left out).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct SGifImage {
    // The image descriptor: place and size on the logical screen, pixels.
    int left = 0, top = 0, width = 0, height = 0;
    // The last graphic control extension's delay (hundredths of a second) and disposal
    // method (0-7); -1 and 0 when the image has none.
    int delay = -1;
    int disposal = 0;
    // Byte ranges in the file: every graphic control extension since the previous image,
    // and the image from its descriptor to the end of its data.
    struct Range {
        std::size_t begin = 0, end = 0;
    };
    std::vector<Range> controls;
    Range image;
};

struct SGifFile {
    int screenWidth = 0, screenHeight = 0;
    // The end of the header, logical screen descriptor and global colour table.
    std::size_t headerEnd = 0;
    bool hasGlobalTable = false;
    // The global colour table's entry at the background index, 0xRRGGBB; white without a
    // table.
    std::uint32_t background = 0xFFFFFF;
    std::vector<SGifImage> images;
};

// Whether the data begins with the bytes G, I, F.
bool IsGifData(std::span<const std::uint8_t> data);

// The structure of a GIF; nullopt when the data is no GIF or its header is cut short.
std::optional<SGifFile> ParseGif(std::span<const std::uint8_t> data);

// One image of the file as a GIF of its own: the header, the logical screen and global
// colour table, the image's graphic control extensions, its descriptor and data, and the
// trailer. The logical screen is made the image's size and the image is put at its origin,
// so the decoded picture is exactly the image, ready to be drawn at its place.
std::vector<std::uint8_t> BuildFrameGif(std::span<const std::uint8_t> data, const SGifFile& gif,
                                        const SGifImage& image);
