#include "calc/reference/AlphaSReferenceFile.h"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <locale>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/text/Str.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

using Points = std::vector<std::pair<double, double>>;

struct SRead {
    double area;
    Points points;
    bool endedEarly;
    ETableLineFault fault;
};

SRead Read(const std::string& text)
{
    std::istringstream in(text, std::ios::binary);
    const alphas_file::SReference reference = alphas_file::ReadReference(in);
    Points points;
    for (const alphas_file::SPoint& p : reference.points)
        points.emplace_back(p.x, p.y);
    return {reference.area, points, reference.endedEarly, reference.fault.kind};
}

TEST(AlphaSReferenceFileTest, ReadsTheHeaderAndThePointsAsTheFileGivesThem)
{
    struct SCase {
        const char* name;
        std::string text;
        double area;
        Points points;
        bool warned;
    };
    const Points three{{0.1, 0.5}, {0.2, 0.8}, {0.3, 1.0}};
    const SCase cases[] = {
        {"area line, three separators", "Area=12.5\n0.1 0.5\n0.2,0.8\n0.3\t1.0\n", 12.5, three, false},
        {"no area line", "0.1 0.5\n0.2,0.8\n0.3\t1.0\n", 0.0, three, false},
        {"CR LF lines, last line unended", "Area=12.5\r\n0.1 0.5\r\n0.2,0.8\r\n0.3\t1.0", 12.5, three, false},
        {"area after blanks, text after it", "Area=  \t7.25 m2/g\n0.1 0.5\n", 7.25, {{0.1, 0.5}}, false},
        {"area that is a word", "Area=abc\n0.1 0.5\n", 0.0, {{0.1, 0.5}}, false},
        {"a word before the first pair", "x 0.5 0.6\n0.2 0.8\n", 0.0, {}, true},
        {"blank first data line", "Area=3\n\n0.1 0.5\n", 3.0, {}, true},
        {"remarks after the pairs", "Area=3\n0.1 0.5 ref\n0.2 0.8\nend of table\n", 3.0, {{0.1, 0.5}, {0.2, 0.8}},
         false},
        // The table a sample exports: no area line, nine and four significant digits.
        {"sample export", "0.1\t0.25\r\n0.4\t1\r\n0.7\t1.5\r\n", 0.0, {{0.1, 0.25}, {0.4, 1.0}, {0.7, 1.5}}, false},
        {"area missing", "Area=\n0.1 0.5\n", 0.0, {{0.1, 0.5}}, false},
        {"area line not first is no header", "0.1 0.5\nArea=5\n0.2 0.8\n", 0.0, {{0.1, 0.5}, {0.2, 0.8}}, false},
        {"heading line", "P/Po alpha-s\n0.1 0.5\n", 0.0, {}, true},
        {"heading after the area", "Area=3\nP/Po alpha-s\n0.1 0.5\n", 3.0, {}, true},
        {"empty file", "", 0.0, {}, false},
        {"area line alone", "Area=4\r\n", 4.0, {}, false},
        {"exponents", "1e-09 1E-4\n5e-1 1.2e1\n", 0.0, {{1e-9, 1e-4}, {0.5, 12.0}}, false},
    };
    for (const SCase& c : cases) {
        const SRead read = Read(c.text);
        EXPECT_EQ(read.area, c.area) << c.name;
        EXPECT_EQ(read.points, c.points) << c.name;
        EXPECT_EQ(read.endedEarly, c.warned) << c.name;
    }
}

TEST(AlphaSReferenceFileTest, PointsOutOfRangeAreSkippedAfterTheFirstAndEndTheReadingAsTheFirst)
{
    const char* lines[] = {"0 0.5", "1 0.5", "0.5 0", "0.5 1000", "0.5 1500", "-0.1 0.5"};
    for (const char* line : lines) {
        const SRead after = Read(std::string("0.1 0.5\n") + line + "\n0.2 0.8\n");
        EXPECT_EQ(after.points, (Points{{0.1, 0.5}, {0.2, 0.8}})) << line;
        EXPECT_FALSE(after.endedEarly) << line;
        const SRead first = Read(std::string(line) + "\n0.2 0.8\n");
        EXPECT_TRUE(first.points.empty()) << line;
        EXPECT_TRUE(first.endedEarly) << line;
    }
    // Just inside every bound.
    EXPECT_EQ(Read("1e-300 999.9999\n0.9999999 1e-300\n").points, (Points{{1e-300, 999.9999}, {0.9999999, 1e-300}}));
}

TEST(AlphaSReferenceFileTest, TheTenThousandthPointEndsTheReadingWithTheWarning)
{
    std::string text = "Area=1\n";
    for (int i = 1; i <= 10001; ++i)
        text += "0.00001 " + std::to_string(i % 999 + 1) + "\n";
    const SRead read = Read(text);
    EXPECT_EQ(read.points.size(), 10000u);
    EXPECT_TRUE(read.endedEarly);
    EXPECT_EQ(read.points.back().second, 10000 % 999 + 1);

    // 9,999 points read to the end without a warning.
    std::string fewer;
    for (int i = 0; i < 9999; ++i)
        fewer += "0.5 1\n";
    EXPECT_FALSE(Read(fewer).endedEarly);
    EXPECT_EQ(Read(fewer).points.size(), 9999u);
}

// A file with a line that is not a point, or an area that is not wholly a number, is
// refused whole: nothing of it is read, and the user reads the file, the line and the fault.
TEST(AlphaSReferenceFileTest, ALineThatIsNoPointRefusesTheFileNamingTheLine)
{
    struct Case {
        std::string text;
        std::string refusal;
    };
    const std::string head = "The alpha-s reference could not be loaded from silica.ALS.\n\n";
    const std::string tail = "\n\nNothing was loaded: the table keeps its points.";
    std::string longHeader = "Area=2.5";
    longHeader.append(1200, ' ');
    const Case cases[] = {
        {"Area=12.5\n0.1 0.5\n0.2 0.8\n0.1l0 0.9\n", "Line 4: '0.1l0' is not a number."},
        {"Area=12.5\r\n0.1l0\t0.5\r\n", "Line 2: '0.1l0' is not a number."},
        {"0.1 0.5\n0.2 0.8x\n", "Line 2: '0.8x' is not a number."},
        {"Area=12.5m2\n0.1 0.5\n", "Line 1: '12.5m2' is not a number."},
        {"Area=12.5\n0.5\n0.6 0.9\n", "Line 2: The line has one number; two are needed."},
        {"0.1 0.5\n0.5\n", "Line 2: The line has one number; two are needed."},
        {"0.1 0.5\nx 0.5 0.6\n0.2 0.8\n", "Line 2: 'x' is not a number."},
        {"0.1 0.5\n0,2 0,8\n", "Line 2: The line has a third number, 0; two are needed. Numbers are written with a "
                               "decimal point, for example 0.125."},
        {"0.1 0.5\n0.3 1.0" + std::string(993, ' ') + "\n0.4 1.2\n", "Line 2: The line is longer than 999 characters."},
        {longHeader + "\n0.1 0.5\n", "Line 1: The line is longer than 999 characters."},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.text, std::ios::binary);
        const alphas_file::SReference read = alphas_file::ReadReference(in);
        EXPECT_EQ(alphas_file::ReferenceRefusal(CStr(u"silica.ALS"), read.fault).ToUtf8(), head + c.refusal + tail);
        EXPECT_EQ(read.area, 0.0) << c.text;
        EXPECT_TRUE(read.points.empty()) << c.text;
        EXPECT_FALSE(read.endedEarly) << c.text;
    }
}

TEST(AlphaSReferenceFileTest, ALineOf999CharactersIsWhole)
{
    std::string exact = "0.3 1.0";
    exact.append(999 - exact.size(), ' ');
    EXPECT_EQ(Read("0.1 0.5\n" + exact + "\n0.4 1.2\n").points, (Points{{0.1, 0.5}, {0.3, 1.0}, {0.4, 1.2}}));
}

TEST(AlphaSReferenceFileTest, NumbersReadAndWriteInTheClassicLocaleWhateverTheUsersLocale)
{
    // A locale with a decimal comma, where one is installed, for both C and C++ streams.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    std::locale previous;
    try {
        previous = std::locale::global(std::locale("de_DE.UTF-8"));
    } catch (const std::exception&) {
    }
    const SRead read = Read("Area=12.5\n0.1 0.5\n");
    const SRead comma = Read("Area=12.5\n0.1 0.5\n0,2 0,8\n");
    const std::string written = alphas_file::FormatReference(12.5, {{0.1, 0.5}});
    std::locale::global(previous);
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_EQ(read.area, 12.5);
    EXPECT_EQ(read.points, (Points{{0.1, 0.5}}));
    // "0,2 0,8" is four numbers, never (0.2, 0.8) nor the pair (0, 2): the file is refused.
    EXPECT_EQ(comma.fault, ETableLineFault::MoreThanTwoNumbers);
    EXPECT_EQ(written, "Area=12.5\r\n0.1\t0.5\r\n");
}

TEST(AlphaSReferenceFileTest, WrittenFileHasTheAreaLineTabsAndCrLf)
{
    EXPECT_EQ(alphas_file::FormatReference(12.5, {{0.1, 0.5}}), "Area=12.5\r\n0.1\t0.5\r\n");
    EXPECT_EQ(alphas_file::FormatReference(0.0, {{1e-9, 0.0001}}), "Area=0\r\n1e-09\t0.0001\r\n");
    EXPECT_EQ(alphas_file::FormatReference(0.0, {}), "Area=0\r\n");
    // Every digit kept: six significant digits would write "1" and "1000" here.
    EXPECT_EQ(alphas_file::FormatReference(9999.9999, {{0.9999999, 999.99995}, {0.123456789, 1.5}}),
              "Area=9999.9999\r\n0.9999999\t999.99995\r\n0.123456789\t1.5\r\n");
}

TEST(AlphaSReferenceFileTest, ASavedTableReadsBackUnchanged)
{
    const TempFolder folder;
    const std::filesystem::path path = folder.Path() / "silica.ALS";
    ASSERT_TRUE(alphas_file::WriteReferenceFile(path, 12.5, {{0.9999999, 999.99995}, {0.123456789, 1.5}}));
    alphas_file::SReference back;
    ASSERT_TRUE(alphas_file::ReadReferenceFile(path, back));
    EXPECT_EQ(back.area, 12.5);
    ASSERT_EQ(back.points.size(), 2u);
    EXPECT_EQ(back.points[0].x, 0.9999999);
    EXPECT_EQ(back.points[0].y, 999.99995);
    EXPECT_EQ(back.points[1].x, 0.123456789);
    EXPECT_EQ(back.points[1].y, 1.5);
    EXPECT_FALSE(back.endedEarly);
}

TEST(AlphaSReferenceFileTest, AMissingFileReadsNothingAndAnUnwritableOneIsRefusedWhole)
{
    const TempFolder folder;
    alphas_file::SReference reference;
    reference.area = 3.0;
    reference.points = {{0.2, 0.4}};
    EXPECT_FALSE(alphas_file::ReadReferenceFile(folder.Path() / "missing.ALS", reference));
    EXPECT_EQ(reference.area, 3.0);
    EXPECT_EQ(reference.points.size(), 1u);
    // A folder that does not exist cannot take the file.
    EXPECT_FALSE(alphas_file::WriteReferenceFile(folder.Path() / "no" / "x.ALS", 1.0, reference.points));
    // An existing file is kept as it was when the write fails: a folder stands in the way.
    const std::filesystem::path kept = folder.Path() / "kept.ALS";
    ASSERT_TRUE(alphas_file::WriteReferenceFile(kept, 1.0, {{0.1, 0.5}}));
    std::filesystem::create_directory(folder.Path() / "dir.ALS");
    EXPECT_FALSE(alphas_file::WriteReferenceFile(folder.Path() / "dir.ALS", 1.0, {{0.1, 0.5}}));
    std::ifstream in(kept, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "Area=1\r\n0.1\t0.5\r\n");
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
