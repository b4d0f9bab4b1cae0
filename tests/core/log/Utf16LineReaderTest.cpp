/*
 * Puts exact byte strings into files in a temporary folder and checks which UTF-16 lines
 * ForEachUtf16Line hands back. WriteBytes makes the file, and Lines gathers the reported lines
 * together with the reader's success flag, so a test compares whole vectors. The tests cover byte
 * order and line ends, lines longer than one read buffer, and paths that have no file to read.
 */
#include "core/log/Utf16LineReader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace fs = std::filesystem;
using namespace NAuditTrail;

namespace {

void WriteBytes(const fs::path& path, const std::string& bytes)
{
    // Binary mode leaves the 0x0A bytes alone. Truncation matters because the table test writes
    // its cases to one path: a short case must not keep the tail of a longer one.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::u16string> Lines(const fs::path& path, bool* opened = nullptr)
{
    std::vector<std::u16string> lines;
    // Each view is copied into a string at once, so the result does not depend on how long the
    // reader keeps its text.
    const bool ok = ForEachUtf16Line(path, [&](std::u16string_view line) { lines.emplace_back(line); });
    if (opened)
        *opened = ok;
    return lines;
}

struct SBytesCase {
    const char* name;
    std::string bytes;
    std::vector<std::u16string> lines;
};

}  // namespace

TEST(Utf16LineReaderTest, BytesGiveTheirLines)
{
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes inside the literals. The mark stands in a literal of its
    // own because a hex escape takes in as many hex digits as follow: "\xFEa" would be one escape,
    // not FE and then the letter a.
    const SBytesCase cases[] = {
        {"empty", ""s, {}},
        {"one byte", "\xFF"s, {}},
        {"mark only", "\xFF\xFE"s, {}},
        {"little-endian", "\xFF\xFE" "a\0\n\0b\0"s, {u"a", u"b"}},
        {"big-endian mark", "\xFE\xFF" "\0a\0\n\0b\0\n"s, {u"a", u"b"}},
        {"no mark reads big-endian", "\0a\0\n\0\n"s, {u"a", u""}},
        {"carriage return stays", "\xFF\xFE" "a\0\r\0\n\0"s, {u"a\r"}},
        {"odd last byte dropped", "\xFF\xFE" "a\0\n\0b\0c"s, {u"a", u"b"}},
        {"empty lines kept", "\xFF\xFE" "\n\0\n\0x\0\n\0"s, {u"", u"", u"x"}},
        {"non-ASCII", "\xFF\xFE" "\xB0\x00" "C\0"s, {u"\u00B0C"}},
    };
    TempFolder folder;
    for (const SBytesCase& c : cases) {
        const fs::path file = folder / "trail.LOG";
        WriteBytes(file, c.bytes);
        bool opened = false;
        EXPECT_EQ(Lines(file, &opened), c.lines) << c.name;
        // A file without lines still counts as opened, even at zero or one byte.
        EXPECT_TRUE(opened) << c.name;
    }
}

// Lines that run across the reader's 64 KiB buffers come whole.
TEST(Utf16LineReaderTest, LinesAcrossBuffersComeWhole)
{
    TempFolder folder;
    const fs::path file = folder / "long.LOG";
    std::string bytes = "\xFF\xFE";
    std::vector<std::u16string> expected;
    for (int i = 0; i < 7; ++i) {
        // 70,001 units: every line crosses a buffer's end somewhere else.
        std::u16string line(static_cast<std::size_t>(70001 + i), static_cast<char16_t>(u'a' + i));
        // On disk this unit is 3A 26, two different non-zero bytes, so swapped bytes would show.
        line[0] = u'\x263A';
        for (char16_t unit : line) {
            bytes.push_back(static_cast<char>(unit & 0xFF));
            bytes.push_back(static_cast<char>(unit >> 8));
        }
        // The length is given because a plain C string would end at the zero byte and lose half of
        // the feed.
        bytes += std::string("\n\0", 2);
        expected.push_back(line);
    }
    WriteBytes(file, bytes);
    EXPECT_EQ(Lines(file), expected);
}

TEST(Utf16LineReaderTest, AMissingFileOrAFolderHasNoLines)
{
    TempFolder folder;
    bool opened = true;
    EXPECT_TRUE(Lines(folder / "missing.LOG", &opened).empty());
    EXPECT_FALSE(opened);
    EXPECT_TRUE(Lines(folder.Path(), &opened).empty());
    EXPECT_FALSE(opened);
}

}  // namespace VESTRA_TEST_FILE
