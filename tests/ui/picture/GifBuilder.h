#pragma once
// Builds small GIF files for the picture tests (Qt reads GIF but cannot write it). Images
// are LZW-coded without compression: a clear code before every two pixels keeps the code
// width at three bits, which every decoder reads.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct GifTestFrame {
    int left = 0, top = 0, width = 1, height = 1;
    std::vector<std::uint8_t> pixels;  // palette indices 0-3, row by row
    bool control = true;               // with a graphic control extension
    int delay = 0;                     // hundredths of a second
    int disposal = 0;
    int transparent = -1;              // palette index shown as transparent
};

class GifBuilder {
public:
    // A logical screen of the size with a four-colour global table (0xRRGGBB entries).
    GifBuilder(int width, int height, std::vector<std::uint32_t> palette, int backgroundIndex = 0)
        : m_width(width), m_height(height), m_palette(std::move(palette)), m_background(backgroundIndex) {
        m_palette.resize(4, 0);
    }

    GifBuilder& Add(const GifTestFrame& frame) {
        m_frames.push_back(frame);
        return *this;
    }
    // A comment extension, placed before the first image.
    GifBuilder& AddComment(const std::string& text) {
        m_pending.push_back(0x21);
        m_pending.push_back(0xFE);
        AppendSubBlocks(m_pending, std::vector<std::uint8_t>(text.begin(), text.end()));
        return *this;
    }

    std::vector<std::uint8_t> Build() const {
        std::vector<std::uint8_t> out = {'G', 'I', 'F', '8', '9', 'a'};
        PutU16(out, m_width);
        PutU16(out, m_height);
        out.push_back(0x80 | 0x01);  // global table of 4 entries
        out.push_back(static_cast<std::uint8_t>(m_background));
        out.push_back(0);
        for (const std::uint32_t rgb : m_palette) {
            out.push_back(static_cast<std::uint8_t>(rgb >> 16));
            out.push_back(static_cast<std::uint8_t>(rgb >> 8));
            out.push_back(static_cast<std::uint8_t>(rgb));
        }
        // Extensions added before the first frame lead the file.
        out.insert(out.end(), m_pending.begin(), m_pending.end());
        for (const GifTestFrame& frame : m_frames) {
            if (frame.control) {
                const std::uint8_t packed = static_cast<std::uint8_t>(((frame.disposal & 7) << 2) |
                                                                      (frame.transparent >= 0 ? 1 : 0));
                out.insert(out.end(), {0x21, 0xF9, 0x04, packed});
                PutU16(out, frame.delay);
                out.push_back(static_cast<std::uint8_t>(frame.transparent >= 0 ? frame.transparent : 0));
                out.push_back(0);
            }
            out.push_back(0x2C);
            PutU16(out, frame.left);
            PutU16(out, frame.top);
            PutU16(out, frame.width);
            PutU16(out, frame.height);
            out.push_back(0);  // no local table, not interlaced
            out.push_back(2);  // LZW minimum code size
            AppendSubBlocks(out, Lzw(frame.pixels));
        }
        out.push_back(0x3B);
        return out;
    }

    // A frame of one colour.
    static GifTestFrame Solid(int left, int top, int width, int height, std::uint8_t index) {
        GifTestFrame frame;
        frame.left = left;
        frame.top = top;
        frame.width = width;
        frame.height = height;
        frame.pixels.assign(static_cast<std::size_t>(width * height), index);
        return frame;
    }

private:
    static void PutU16(std::vector<std::uint8_t>& out, int value) {
        out.push_back(static_cast<std::uint8_t>(value & 0xFF));
        out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
    }

    static void AppendSubBlocks(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& bytes) {
        for (std::size_t i = 0; i < bytes.size(); i += 255) {
            const std::size_t n = std::min<std::size_t>(255, bytes.size() - i);
            out.push_back(static_cast<std::uint8_t>(n));
            out.insert(out.end(), bytes.begin() + static_cast<std::ptrdiff_t>(i),
                       bytes.begin() + static_cast<std::ptrdiff_t>(i + n));
        }
        out.push_back(0);
    }

    // Three-bit codes: clear (4) before every two pixels, end (5) at the end.
    static std::vector<std::uint8_t> Lzw(const std::vector<std::uint8_t>& pixels) {
        std::vector<int> codes;
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            if (i % 2 == 0) codes.push_back(4);
            codes.push_back(pixels[i] & 3);
        }
        codes.push_back(5);
        std::vector<std::uint8_t> bytes;
        std::uint32_t buffer = 0;
        int bits = 0;
        for (const int code : codes) {
            buffer |= static_cast<std::uint32_t>(code) << bits;
            bits += 3;
            while (bits >= 8) {
                bytes.push_back(static_cast<std::uint8_t>(buffer & 0xFF));
                buffer >>= 8;
                bits -= 8;
            }
        }
        if (bits > 0) bytes.push_back(static_cast<std::uint8_t>(buffer & 0xFF));
        return bytes;
    }

    int m_width, m_height;
    std::vector<std::uint32_t> m_palette;
    int m_background;
    std::vector<GifTestFrame> m_frames;
    std::vector<std::uint8_t> m_pending;
};
