/*
 * Stores the ten default font styles in a small binary file and remembers whether that file has
 * been tried for the program's own table. The two overloads that take a path do the work; those
 * without one apply it to the program's file and table. Drawing goes through the first-use
 * function, which makes one attempt until the retry function clears the shared state.
 */
#include "reports/model/items/ReportFontStyleFile.h"

#include <fstream>
#include <sstream>
#include <string>

#include "core/io/BinaryIO.h"
#include "platform/AtomicFile.h"
#include "platform/ProgramFolder.h"

namespace {

constexpr std::uint16_t kStyleFileMark = 0x3627;
constexpr std::uint32_t kBlockSize = 48;
constexpr std::uint32_t kBlocksSize = kBlockSize * kReportFontStyleCount;
constexpr std::size_t kReservedBytes = 8;

SReportFont AsFont(const SReportFontStyle& style)
{
    SReportFont font;
    font.face = style.face;
    font.height = style.height;
    font.width = style.width;
    font.rotation = style.rotation;
    font.red = style.red;
    font.green = style.green;
    font.blue = style.blue;
    font.effects = style.effects;
    return font;
}

// Either flag stops the read on first use: loaded is set by any success, a direct LoadFontStyles
// call included, and tried by a first-use attempt whatever its result.
struct SStyleFileState {
    bool loaded = false;
    bool tried = false;
};

SStyleFileState& StyleFileState()
{
    static SStyleFileState state;
    return state;
}

}  // namespace

std::filesystem::path FontStyleFilePath()
{
    return platform::ProgramFolder() / "font.dta";
}

bool LoadFontStyles()
{
    const bool loaded = LoadFontStyles(FontStyleFilePath(), GetReportFontStyles());
    // A later failed load leaves the flag set, because the table still holds the styles read
    // before.
    StyleFileState().loaded = StyleFileState().loaded || loaded;
    return loaded;
}

void LoadFontStylesOnFirstUse()
{
    SStyleFileState& state = StyleFileState();
    if (state.loaded || state.tried)
        return;
    state.tried = true;
    LoadFontStyles();
}

void RetryFontStylesOnNextUse()
{
    StyleFileState() = SStyleFileState();
}

bool SaveFontStyles()
{
    return SaveFontStyles(FontStyleFilePath(), GetReportFontStyles());
}

bool LoadFontStyles(const std::filesystem::path& path, ReportFontStyleTable& table)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::uint16_t mark = 0, count = 0;
    std::uint32_t size = 0;
    char reserved[kReservedBytes];
    ReadLE(in, mark);
    ReadLE(in, count);
    ReadLE(in, size);
    // A failed stream stays failed, so this one check also covers the three reads above it.
    if (!ReadBytes(in, reserved, sizeof reserved))
        return false;
    if (mark != kStyleFileMark || count != kReportFontStyleCount || size != kBlocksSize)
        return false;

    // Blocks go into a local table first, so a file cut off in its seventh block cannot leave six
    // new styles mixed with old ones.
    ReportFontStyleTable read;
    for (SReportFontStyle& style : read) {
        // A block is a font record's first 48 bytes; the rest is padded for the reader.
        std::string block(SReportFont::kStoredSize, '\0');
        if (!ReadBytes(in, block.data(), kBlockSize))
            return false;
        std::istringstream blockIn(block);
        SReportFont font;
        if (!ReadFontRecord(blockIn, font))
            return false;
        style.face = font.face;
        style.height = font.height;
        style.width = font.width;
        style.rotation = font.rotation;
        style.red = font.red;
        style.green = font.green;
        style.blue = font.blue;
        style.effects = font.effects;
    }
    table = read;
    return true;
}

bool SaveFontStyles(const std::filesystem::path& path, const ReportFontStyleTable& table)
{
    std::ostringstream out;
    WriteLE<std::uint16_t>(out, kStyleFileMark);
    WriteLE<std::uint16_t>(out, static_cast<std::uint16_t>(kReportFontStyleCount));
    WriteLE<std::uint32_t>(out, kBlocksSize);
    out << std::string(kReservedBytes, '\0');
    for (const SReportFontStyle& style : table) {
        std::ostringstream record;
        WriteFontRecord(record, AsFont(style));
        // The cut drops the use-default flag and style index, which AsFont left at their defaults.
        // With the 16-byte header, ten blocks make a file of 496 bytes.
        out << record.str().substr(0, kBlockSize);
    }
    return platform::WriteFileAtomically(path, out.str());
}
