#pragma once
// The part of RTF that report texts use, read and written without any window: character
// runs with bold, italic, underline, strike-out, face, size and colour, paragraphs with
// their alignment, and any character through \uN or \'hh (Windows-1252). Everything else
// a rich-edit control may write (style sheets, document information, pictures, unknown
// control words and destinations) is skipped. The reader accepts any bytes: damaged text
// gives what could be read, never an error.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class RtfAlignment : std::uint8_t { Left, Center, Right, Justify };

struct RtfCharFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    std::u16string face;            // empty: the reader's default face
    int halfPoints = 24;            // \fs
    bool autoColor = true;          // no \cf, or \cf0
    std::uint32_t color = 0;        // red + 256 green + 65536 blue, when not automatic

    bool operator==(const RtfCharFormat&) const = default;
};

struct RtfRun {
    std::u16string text;            // a line break inside a paragraph is U+2028
    RtfCharFormat format;

    bool operator==(const RtfRun&) const = default;
};

struct RtfParagraph {
    RtfAlignment alignment = RtfAlignment::Left;
    std::vector<RtfRun> runs;

    bool operator==(const RtfParagraph&) const = default;
};

struct RtfDocument {
    std::vector<RtfParagraph> paragraphs;

    bool operator==(const RtfDocument&) const = default;
};

// Whether the text starts as RTF does ("{\rtf").
bool LooksLikeRtf(std::string_view text);

// Reads the subset; neighbouring runs of one format are joined. Text without "{\rtf"
// reads as RTF text all the same. A final \par ends its paragraph without starting an
// empty one.
RtfDocument ReadRtf(std::string_view rtf);

// Writes a document a rich-edit control reads: font and colour tables, then each
// paragraph with its alignment and runs, each paragraph ended by \par (so that
// ReadRtf gives the same document back).
// Characters outside ASCII are written as \'hh when Windows-1252 has them, else as \uN?.
std::string WriteRtf(const RtfDocument& document);

}  // namespace platform
