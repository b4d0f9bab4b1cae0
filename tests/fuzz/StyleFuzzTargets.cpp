/*
 * Tests two kinds of stored style data: report text as RTF, and the font and curve style files.
 * The RTF target works in memory and looks for a form that writing and reading no longer change.
 * The style target picks a file by the first byte, spills the rest into a scratch folder and loads
 * it, then checks that refusal leaves the defaults and that accepted values hold. Font styles are
 * also saved and loaded again, while curve styles are only checked against their ranges.
 */
#include "tests/fuzz/StyleFuzzTargets.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "platform/RtfSubset.h"
#include "reports/model/items/ReportFontStyleFile.h"
#include "reports/output/styles/DefaultCurveStyle.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzScratchFolder.h"

namespace {

const CFuzzScratchFolder& Scratch()
{
    static const CFuzzScratchFolder folder("style-files-");
    return folder;
}

// Writes the bytes to a named scratch file, replacing what the last input left. The stream is
// closed when the function returns, so the caller can load the path at once.
std::filesystem::path Spill(const char* name, const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path path = Scratch().Path() / name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

// Compares field by field and exactly. The loop runs over the size of a, so b must have at least
// as many entries.
bool SameTables(const ReportFontStyleTable& a, const ReportFontStyleTable& b)
{
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].face != b[i].face || a[i].height != b[i].height || a[i].width != b[i].width ||
            a[i].rotation != b[i].rotation || a[i].red != b[i].red || a[i].green != b[i].green ||
            a[i].blue != b[i].blue || a[i].effects != b[i].effects)
            return false;
    }
    return true;
}

// Pads the given 8 bytes with 8 zeros to make the 16-byte head used by both style files.
std::string Header(const std::string& first8)
{
    return first8 + std::string(8, '\0');
}

}  // namespace

int FuzzRtfSubset(const std::uint8_t* data, std::size_t size)
{
    const platform::RtfDocument read =
        platform::ReadRtf(std::string_view(reinterpret_cast<const char*>(data), size));
    // One write and read settles what the subset cannot carry (empty faces, control
    // characters); from there the written form holds the document.
    const platform::RtfDocument settled = platform::ReadRtf(platform::WriteRtf(read));
    // The first document is not compared, since it may hold things the writer drops. The settled
    // one must come back equal.
    Check(platform::ReadRtf(platform::WriteRtf(settled)) == settled, "what is written reads back");
    return 0;
}

int FuzzStyleFiles(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    if (data[0] % 2 == 0) {
        const std::filesystem::path path = Spill("font.dta", data + 1, size - 1);
        // Starts from the defaults, so a refused load that had already changed an entry shows up
        // in the comparison.
        ReportFontStyleTable table = DefaultReportFontStyles();
        if (!LoadFontStyles(path, table)) {
            Check(SameTables(table, DefaultReportFontStyles()), "a refused file leaves the styles");
            return 0;
        }
        // Saves over the input file; the loaded table is then the only copy of what was read.
        Check(SaveFontStyles(path, table), "read styles save");
        // The second table starts from the defaults and not from the first, so a value the save or
        // load loses is not hidden.
        ReportFontStyleTable again = DefaultReportFontStyles();
        Check(LoadFontStyles(path, again) && SameTables(again, table), "saved styles read back");
        return 0;
    }
    const std::filesystem::path path = Spill("curve.dta", data + 1, size - 1);
    CDefaultCurveStyleStore store(path);
    if (!store.Load()) {
        Check(store.Get() == SDefaultCurveStyle(), "a refused file leaves the built-in style");
        return 0;
    }
    const SDefaultCurveStyle style = store.Get();
    // Any accepted file must give values inside these limits, whatever numbers it holds.
    Check(style.lineWidth >= 1 && style.lineWidth <= 9, "the line width is in range");
    Check(style.fillPattern >= -1 && style.fillPattern <= 5, "the fill is in range");
    return 0;
}

std::vector<std::pair<std::string, std::string>> MakeRtfSubsetSeeds()
{
    // The first seed mixes fonts, colours, alignment, character formats and escapes. The second
    // has groups beside the text and an unknown control word, and the third stops inside the font
    // table with its groups still open.
    return {
        {"seed-formats",
         "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1 Times New Roman;}}"
         "{\\colortbl ;\\red255\\green0\\blue0;}\n\\pard\\qc\\f1\\fs28\\b Bold \\b0\\i it\\cf1 red\\par\n"
         "\\pard\\qr\\plain\\ul u\\ulnone\\strike s\\strike0 caf\\'e9 \\uc1\\u8364?x\\line y\\tab z\\par}"},
        {"seed-skipped", "{\\rtf1{\\*\\generator g;}{\\info{\\author a}}{\\stylesheet{\\s0 N;}}{\\pict 00ff}a\\zz9 b}"},
        {"seed-damaged", "{\\rtf1{\\fonttbl{\\f0 A"},
    };
}

std::vector<std::pair<std::string, std::string>> MakeStyleFileSeeds()
{
    std::vector<std::pair<std::string, std::string>> seeds;
    // The leading zero byte is even and so selects the font file; it is not part of the file
    // itself.
    std::string font = std::string(1, '\0') + Header(std::string("\x27\x36\x0A\x00\xE0\x01\x00\x00", 8));
    for (int i = 0; i < 10; ++i) {
        std::string block = "Arial";
        // The face name fills a fixed field of 32 bytes. With the 4, 8 and 4 bytes that follow, a
        // block is 48 bytes, and ten of them after the 16-byte head make a file of 496.
        block.resize(32, '\0');
        block += std::string("\x0D\x00\x00\x00", 4) + std::string(8, '\0') + std::string("\x10\x20\x30\x21", 4);
        font += block;
    }
    seeds.emplace_back("seed-font", font);
    // Without the selector byte, 199 bytes of file remain: the head, three whole blocks and 39
    // bytes of the fourth.
    seeds.emplace_back("seed-font-short", font.substr(0, 200));
    const std::string curve = Header(std::string("\x56\x34\x00\x00\x08\x00\x00\x00", 8));
    seeds.emplace_back("seed-curve", "\x01" + curve + std::string("\x02\x00\x00\x00\x00\x00\x01\x00", 8));
    // Has the same head and length as the seed before, so only the values in the body can set the
    // two apart.
    seeds.emplace_back("seed-curve-out-of-range", "\x01" + curve + std::string("\x0C\x00\x09\x00\x00\x00\x01\x00", 8));
    // Here the head carries 10 where the other curve seeds carry 8, and 10 bytes follow to match.
    seeds.emplace_back("seed-curve-size-10",
                       "\x01" + Header(std::string("\x56\x34\x00\x00\x0A\x00\x00\x00", 8)) + std::string(10, '\0'));
    return seeds;
}
