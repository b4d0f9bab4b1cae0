// The lines of a table of number pairs a user wrote: which lines become pairs, which are
// skipped as text, which refuse the table (with the line counted from the stream's
// start and the token the user is shown), and where a table ends before the next one.

#include "isotherm/numeric/NumberTableLines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/text/Str.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

using enum ETableLineFault;

struct SCase {
    const char* name;
    std::string text;
    std::vector<double> first{};
    std::vector<double> second{};
    ETableLineFault fault = None;
    std::size_t line = 0;
    std::string token{};
};

TEST(NumberTableLinesTest, TakesEveryPairOrNamesTheFirstFault)
{
    const SCase cases[] = {
        {"separators and line ends", "0.1 4\r\n0.2,5\n0.3\t6\n+0.4 -7e1", {0.1, 0.2, 0.3, 0.4}, {4, 5, 6, -70}},
        {"headings, remarks after the pair, blank lines", "P/Po t (A)\n\n0.1 4 silica\n0.2 5 ref.\n", {0.1, 0.2},
         {4, 5}},
        {"a remark with a number after the last pair", "0.1 4\nTotal 1 point\n", {0.1}, {4}},
        {"a letter inside the number", "0.1 4\n0.2 5\n0.1l0 6\n", {}, {}, NotANumber, 3, "0.1l0"},
        {"a letter inside the second number", "0.1 4\n0.2 5O\n", {}, {}, NotANumber, 2, "5O"},
        {"a unit glued to the number", "0.1 4A\n", {}, {}, NotANumber, 1, "4A"},
        {"one number", "0.1 4\n0.2\n0.3 6\n", {}, {}, OneNumber, 2},
        {"a decimal comma", "0.1 4\n0,2 5,5\n", {}, {}, MoreThanTwoNumbers, 2, "5"},
        {"a word before numbers with a pair after it", "0.1 4\nx 0.2 5\n0.3 6\n", {}, {}, NotANumber, 2, "x"},
        {"nan and inf are no numbers", "0.1 inf\n", {}, {}, NotANumber, 1, "inf"},
        {"a line of 1,000 characters", "0.1 4\n0.2 5" + std::string(995, ' ') + "\n", {}, {}, LineTooLong, 2},
        {"a line of 999 characters", "0.2 5" + std::string(994, ' ') + "\n", {0.2}, {5}},
    };
    for (const SCase& c : cases) {
        std::istringstream in(c.text, std::ios::binary);
        const SNumberTable table = ReadNumberTable(in, -1);
        EXPECT_EQ(table.fault.kind, c.fault) << c.name;
        EXPECT_EQ(table.fault.line, c.line) << c.name;
        EXPECT_EQ(table.fault.token, c.token) << c.name;
        if (c.fault == None) {
            EXPECT_EQ(table.first, c.first) << c.name;
            EXPECT_EQ(table.second, c.second) << c.name;
        }
    }
}

// Lines are counted from the stream's start, also when the table begins further on.
TEST(NumberTableLinesTest, LinesAreCountedFromTheStreamsStart)
{
    std::istringstream in("Name (nm, cm3/g, incremental)\n2 0.1\n5 x\n", std::ios::binary);
    std::string header;
    std::getline(in, header);
    const SNumberTable table = ReadNumberTable(in, -1);
    EXPECT_EQ(table.fault.kind, NotANumber);
    EXPECT_EQ(table.fault.line, 3u);
    EXPECT_EQ(table.fault.token, "x");
}

// The table ends before the line that reaches the end position (the next heading); the
// stream is left after the last pair, so that the next heading's name line is read again.
TEST(NumberTableLinesTest, AnEndPositionLeavesTheNextHeadingUnread)
{
    const std::string text = "2 0.1\n5 0.2\nIntrusion for Cycle 2\nS2 (nm, cm3/g, incremental)\n1 0.3\n";
    std::istringstream in(text, std::ios::binary);
    const long long end = static_cast<long long>(text.find('(')) + 1;
    const SNumberTable table = ReadNumberTable(in, end);
    EXPECT_EQ(table.fault.kind, None);
    EXPECT_EQ(table.first, (std::vector<double>{2, 5}));
    EXPECT_EQ(table.second, (std::vector<double>{0.1, 0.2}));
    EXPECT_EQ(static_cast<long long>(in.tellg()), 12);
}

TEST(NumberTableLinesTest, TheUserReadsTheLineAndTheFault)
{
    struct SText {
        STableLineFault fault;
        std::string text;
    };
    const SText cases[] = {
        {{NotANumber, 3, "0.1l0"}, "Line 3: '0.1l0' is not a number."},
        {{OneNumber, 2, ""}, "Line 2: The line has one number; two are needed."},
        {{MoreThanTwoNumbers, 7, "5"},
         "Line 7: The line has a third number, 5; two are needed. Numbers are written with a decimal point, for "
         "example 0.125."},
        {{LineTooLong, 9, ""}, "Line 9: The line is longer than 999 characters."},
        // A byte of the text's code page is shown as that character.
        {{NotANumber, 2, "24\xB0"}, "Line 2: '24\xC2\xB0' is not a number."},
        // A range and a limit are told in the table's own words, about the whole text
        // without a line.
        {{OutOfRange, 4, "1.050", 39881},
         "Line 4: The relative pressure 1.050 lies outside 0 to 1: a relative pressure in the table is above 0 and "
         "below 1."},
        {{TooManyPoints, 0, "10000", 39884}, "The file holds more points than the table holds (10000)."},
        {{NoPoints, 0, ""}, "No line holds two numbers: the file has no points."},
    };
    for (const SText& c : cases)
        EXPECT_EQ(TableLineFaultText(c.fault).ToUtf8(), c.text) << c.text;
    EXPECT_TRUE(TableLineFaultText({}).IsEmpty());
}

// A file's bytes as the table readers take them: a byte-order mark is read as one (the
// text after it converted to the ANSI code page, a character it lacks as '?'), and
// without a mark the bytes are left as they are.
TEST(NumberTableLinesTest, AByteOrderMarkIsReadAsOne)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"\xEF\xBB\xBF", ""},
        {"\xEF\xBB\xBF" "0.050\t3.5\r\n", "0.050\t3.5\r\n"},
        {"\xEF\xBB\xBF" "cm\xC2\xB3/g \xE2\x82\xAC \xE4\xB8\xAD", "cm\xB3/g \x80 ?"},
        {"\xEF\xBB\xBF" "0.1 4\xFF\n", "0.1 4?\n"},  // not UTF-8: one character it cannot be
        {std::string("\xFF\xFE" "0\0.\0" "1\0\xB3\0\n\0", 12), "0.1\xB3\n"},
        {std::string("\xFE\xFF" "\0" "0\0.\0" "1\0\n", 10), "0.1\n"},
        {std::string("\xFF\xFE" "0\0" "1", 5), "0"},  // an odd last byte is no character
        // No mark, or a part of one: the bytes as they are.
        {"0.050\t3.5\r\n\xB3", "0.050\t3.5\r\n\xB3"},
        {"\xEF\xBB" "0.1 4", "\xEF\xBB" "0.1 4"},
        {"\xBB\xEF\xBF", "\xBB\xEF\xBF"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(TableTextOfBytes(bytes), text) << bytes;
}

TEST(NumberTableLinesTest, AFileIsReadWholeAndAMissingOneIsNoText)
{
    const TempFolder folder;
    const std::filesystem::path path = folder.Path() / "table.txt";
    std::ofstream(path, std::ios::binary) << "\xEF\xBB\xBF" "0.1 4\r\n";
    std::string text = "kept";
    ASSERT_TRUE(ReadTableFile(path, text));
    EXPECT_EQ(text, "0.1 4\r\n");
    text = "kept";
    EXPECT_FALSE(ReadTableFile(folder.Path() / "missing.txt", text));
    EXPECT_EQ(text, "kept");
}

// A folder opens as a file and its read threw out of the reading (a crash in the
// editors): it is a file that cannot be read.
TEST(NumberTableLinesTest, AFolderIsAFileThatCannotBeRead)
{
    const TempFolder folder;
    std::filesystem::create_directory(folder.Path() / "folder.THK");
    std::string text = "kept";
    EXPECT_FALSE(ReadTableFile(folder.Path() / "folder.THK", text));
    EXPECT_EQ(text, "kept");
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
