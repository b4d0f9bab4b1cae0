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

#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

using Points = std::vector<std::pair<double, double>>;

struct SRead {
    double area;
    Points points;
    bool endedEarly;
};

SRead Read(const std::string& text)
{
    std::istringstream in(text, std::ios::binary);
    const alphas_file::SReference reference = alphas_file::ReadReference(in);
    Points points;
    for (const alphas_file::SPoint& p : reference.points)
        points.emplace_back(p.x, p.y);
    return {reference.area, points, reference.endedEarly};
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
        {"area that does not read", "Area=abc\n0.1 0.5\n", 0.0, {{0.1, 0.5}}, false},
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
    const char* lines[] = {"0 0.5", "1 0.5", "0.5 0", "0.5 1000", "0.5 1500", "-0.1 0.5", "0.5", "x 0.5 0.6"};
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

TEST(AlphaSReferenceFileTest, ALineLongerThan999CharactersIsCutAndEndsTheReading)
{
    std::string second = "0.3 1.0";
    second.append(1500 - second.size(), ' ');
    EXPECT_EQ(Read("0.1 0.5\n" + second + "\n0.4 1.2\n").points, (Points{{0.1, 0.5}, {0.3, 1.0}}));
    // The second number beyond character 999 is not seen.
    std::string late(995, ' ');
    late += "0.3 1.0";
    EXPECT_EQ(Read("0.1 0.5\n" + late + "\n0.4 1.2\n").points, (Points{{0.1, 0.5}}));
    // A line of exactly 999 characters is whole.
    std::string exact = "0.3 1.0";
    exact.append(999 - exact.size(), ' ');
    EXPECT_EQ(Read("0.1 0.5\n" + exact + "\n0.4 1.2\n").points, (Points{{0.1, 0.5}, {0.3, 1.0}, {0.4, 1.2}}));
    // A header line cut at 999 characters: its number is read, nothing follows.
    std::string header = "Area=2.5";
    header.append(1200, ' ');
    const SRead cut = Read(header + "\n0.1 0.5\n");
    EXPECT_EQ(cut.area, 2.5);
    EXPECT_TRUE(cut.points.empty());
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
    const SRead read = Read("Area=12.5\n0.1 0.5\n0,2 0,8\n");
    const std::string written = alphas_file::FormatReference(12.5, {{0.1, 0.5}});
    std::locale::global(previous);
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_EQ(read.area, 12.5);
    // "0,2 0,8" is the pair (0, 2): out of range, skipped.
    EXPECT_EQ(read.points, (Points{{0.1, 0.5}}));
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
