/*
 * Reads lines from a chosen byte range of an open file and checks both their text and the byte
 * place where each begins. LinesOf writes the bytes to a temporary file, opens a descriptor, asks
 * Utf16TextOf for the text's form and hands that form and the range to ForEachUtf16LineBetween.
 * The form is found separately because a range may start behind the mark.
 */
#include "core/log/Utf16LineSpan.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace fs = std::filesystem;
using namespace NAuditTrail;

namespace {

using SPlacedLine = std::pair<std::uint64_t, std::u16string>;

// The file's lines between the places, with the text as the file's first bytes give it.
std::vector<SPlacedLine> LinesOf(const std::string& bytes, std::uint64_t from, std::uint64_t to)
{
    TempFolder folder;
    const fs::path path = folder / "lines.LOG";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is opened for reading.
    std::ofstream(path, std::ios::binary) << bytes;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    EXPECT_GE(fd, 0);
    const SUtf16Text text = Utf16TextOf(fd, bytes.size());
    std::vector<SPlacedLine> lines;
    // An end beyond the file is cut to the file's size.
    EXPECT_TRUE(ForEachUtf16LineBetween(fd, text, from, std::min<std::uint64_t>(to, bytes.size()),
                                        [&](std::uint64_t offset, std::u16string_view line) {
                                            lines.emplace_back(offset, std::u16string(line));
                                        }));
    ::close(fd);
    return lines;
}

// Both places count bytes from the start of the file, mark included. The line at from is reported
// and the one at to is not: 8 to 16 gives the lines at 8 and 14, but not "last" at 16.
struct SSpanCase {
    const char* name;
    std::string bytes;
    std::uint64_t from;
    std::uint64_t to;
    std::vector<SPlacedLine> lines;
};

}  // namespace

// "ab\ncd\n\nlast": the mark takes bytes 0-1, "ab" 2-5 and its feed 6-7, "cd" 8-11 and its
// feed 12-13, the empty line's feed 14-15, "last" 16-23.
TEST(Utf16LineSpan, LinesComeWithThePlaceTheyBeginAt)
{
    // The lengths are explicit because of the zero bytes: eleven units make 22 bytes, and the mark
    // brings little to 24. Without a mark the places in big are two lower, so "cd" begins at 6
    // instead of 8.
    const std::string little = std::string("\xFF\xFE", 2) + std::string("a\0b\0\n\0c\0d\0\n\0\n\0l\0a\0s\0t\0", 22);
    const std::string big = std::string("\0a\0b\0\n\0c\0d\0\n\0\n\0l\0a\0s\0t", 22);
    const SSpanCase cases[] = {
        {"all, little-endian", little, 0, 24, {{2, u"ab"}, {8, u"cd"}, {14, u""}, {16, u"last"}}},
        {"from a line's place to another's", little, 8, 16, {{8, u"cd"}, {14, u""}}},
        {"the last line without its feed", little, 16, 24, {{16, u"last"}}},
        {"an odd last byte dropped", little + "x", 16, 25, {{16, u"last"}}},
        {"big-endian without a mark", big, 0, 22, {{0, u"ab"}, {6, u"cd"}, {12, u""}, {14, u"last"}}},
        {"from the middle, big-endian", big, 6, 14, {{6, u"cd"}, {12, u""}}},
        {"one byte has no lines", "x", 0, 1, {}},
    };
    for (const SSpanCase& each : cases)
        EXPECT_EQ(LinesOf(each.bytes, each.from, each.to), each.lines) << each.name;
}

}  // namespace VESTRA_TEST_FILE
