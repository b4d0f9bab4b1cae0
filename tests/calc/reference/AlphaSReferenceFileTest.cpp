/*
 * Checks how alpha-s reference tables are read from text, written back and refused. Text goes
 * through ReadReference or, from disk, ReadReferenceFile; both yield an area, a list of points and
 * a fault, and the fault is turned into the sentence the user sees. A file is taken whole or not
 * at all: with a fault set, the area is 0 and the points are empty. Written text is compared byte
 * for byte and also read back, since it must satisfy the reader's ranges.
 */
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

// Plain copy of a reading result, with the points as pairs so that whole lists can be compared by
// ==.
struct SRead {
    double area;
    Points points;
    ETableLineFault fault;
};

SRead Read(const std::string& text)
{
    std::istringstream in(text, std::ios::binary);
    const alphas_file::SReference reference = alphas_file::ReadReference(in);
    Points points;
    for (const alphas_file::SPoint& p : reference.points)
        points.emplace_back(p.x, p.y);
    return {reference.area, points, reference.fault.kind};
}

TEST(AlphaSReferenceFileTest, ReadsTheHeaderAndThePointsAsTheFileGivesThem)
{
    using enum ETableLineFault;
    struct SCase {
        const char* name;
        std::string text;
        double area;
        Points points;
        ETableLineFault fault;
    };
    const Points three{{0.1, 0.5}, {0.2, 0.8}, {0.3, 1.0}};
    // A line of words alone is skipped as a heading, but x 0.5 0.6 mixes a word with numbers and
    // is refused. After a complete pair, a word such as ref is ignored. An empty Area= gives 0 and
    // must not run on into the next line, where 0.1 would be taken for the area.
    const SCase cases[] = {
        {"area line, three separators", "Area=12.5\n0.1 0.5\n0.2,0.8\n0.3\t1.0\n", 12.5, three, None},
        {"no area line", "0.1 0.5\n0.2,0.8\n0.3\t1.0\n", 0.0, three, None},
        {"CR LF lines, last line unended", "Area=12.5\r\n0.1 0.5\r\n0.2,0.8\r\n0.3\t1.0", 12.5, three, None},
        {"area after blanks, text after it", "Area=  \t7.25 m2/g\n0.1 0.5\n", 7.25, {{0.1, 0.5}}, None},
        {"area that is a word", "Area=abc\n0.1 0.5\n", 0.0, {{0.1, 0.5}}, None},
        // A mistyped first number is no heading: the file is refused.
        {"a word before the first pair", "x 0.5 0.6\n0.2 0.8\n", 0.0, {}, NotANumber},
        // Blank lines and headings are skipped wherever they stand, as in every table.
        {"blank first data line", "Area=3\n\n0.1 0.5\n", 3.0, {{0.1, 0.5}}, None},
        {"remarks after the pairs", "Area=3\n0.1 0.5 ref\n0.2 0.8\nend of table\n", 3.0, {{0.1, 0.5}, {0.2, 0.8}},
         None},
        // The table a sample exports: no area line, nine and four significant digits.
        {"sample export", "0.1\t0.25\r\n0.4\t1\r\n0.7\t1.5\r\n", 0.0, {{0.1, 0.25}, {0.4, 1.0}, {0.7, 1.5}}, None},
        {"area missing", "Area=\n0.1 0.5\n", 0.0, {{0.1, 0.5}}, None},
        {"area line not first is no header", "0.1 0.5\nArea=5\n0.2 0.8\n", 0.0, {{0.1, 0.5}, {0.2, 0.8}}, None},
        {"heading line", "P/Po alpha-s\n0.1 0.5\n", 0.0, {{0.1, 0.5}}, None},
        {"heading after the area", "Area=3\nP/Po alpha-s\n0.1 0.5\n", 3.0, {{0.1, 0.5}}, None},
        // Without a point the file is no reference: refused, the area not taken.
        {"empty file", "", 0.0, {}, NoPoints},
        {"area line alone", "Area=4\r\n", 0.0, {}, NoPoints},
        {"exponents", "1e-09 1E-4\n5e-1 1.2e1\n", 0.0, {{1e-9, 1e-4}, {0.5, 12.0}}, None},
    };
    for (const SCase& c : cases) {
        const SRead read = Read(c.text);
        EXPECT_EQ(read.area, c.area) << c.name;
        EXPECT_EQ(read.points, c.points) << c.name;
        EXPECT_EQ(read.fault, c.fault) << c.name;
    }
}

// A point out of range was skipped without a word, or, as the first, ended the reading:
// wherever it stands it refuses the file, naming the line and the number as written.
TEST(AlphaSReferenceFileTest, APointOutOfRangeRefusesTheFileWhereverItStands)
{
    const std::string pressure = " lies outside 0 to 1: a relative pressure in the table is above 0 and below 1.";
    const std::string alphaS = " lies outside 0 to 1000: an alpha-s value in the table is above 0 and below 1000.";
    const std::pair<const char*, std::string> lines[] = {
        {"0 0.5", "The relative pressure 0" + pressure},   {"1 0.5", "The relative pressure 1" + pressure},
        {"-0.1 0.5", "The relative pressure -0.1" + pressure}, {"0.5 0", "The alpha-s value 0" + alphaS},
        {"0.5 1000", "The alpha-s value 1000" + alphaS},    {"0.5 1500", "The alpha-s value 1500" + alphaS},
    };
    // Each bad line is tried third, after an area line and a good pair, and then first. The third
    // position shows that the area and the pair already read are dropped; the first shows that the
    // line is not passed over as a heading.
    for (const auto& [line, told] : lines) {
        std::istringstream after(std::string("Area=2\n0.1 0.5\n") + line + "\n0.2 0.8\n", std::ios::binary);
        const alphas_file::SReference second = alphas_file::ReadReference(after);
        EXPECT_EQ(TableLineFaultText(second.fault).ToUtf8(), "Line 3: " + told) << line;
        EXPECT_TRUE(second.points.empty()) << line;
        EXPECT_EQ(second.area, 0.0) << line;
        std::istringstream first(std::string(line) + "\n0.2 0.8\n", std::ios::binary);
        EXPECT_EQ(TableLineFaultText(alphas_file::ReadReference(first).fault).ToUtf8(), "Line 1: " + told) << line;
    }
    // Just inside every bound.
    EXPECT_EQ(Read("1e-300 999.9999\n0.9999999 1e-300\n").points, (Points{{1e-300, 999.9999}, {0.9999999, 1e-300}}));
}

TEST(AlphaSReferenceFileTest, MoreThanTenThousandPointsRefuseTheFile)
{
    std::string text = "Area=1\n";
    // i % 999 + 1 runs from 1 to 999, so the alpha-s values stay inside their range and only the
    // number of points can cause a refusal. The pressure is the same throughout, so repeated
    // pressures must be neither merged nor refused.
    for (int i = 1; i <= 10000; ++i)
        text += "0.00001 " + std::to_string(i % 999 + 1) + "\n";
    const SRead whole = Read(text);
    EXPECT_EQ(whole.fault, ETableLineFault::None);
    ASSERT_EQ(whole.points.size(), 10000u);
    EXPECT_EQ(whole.points.back().second, 10000 % 999 + 1);

    // One point more refuses the file instead of cutting the list at 10000. The fault belongs to
    // the whole file, so its text names no line.
    std::istringstream in(text + "0.5 1\n", std::ios::binary);
    const alphas_file::SReference more = alphas_file::ReadReference(in);
    EXPECT_EQ(TableLineFaultText(more.fault).ToUtf8(), "The file holds more points than the table holds (10000).");
    EXPECT_TRUE(more.points.empty());
    EXPECT_EQ(more.area, 0.0);
}

// Files as the tester loaded them: each is refused whole naming the file, the line and
// the fault, or read whole; a byte-order mark is read as one.
TEST(AlphaSReferenceFileTest, FixtureFilesAreReadWholeOrRefusedWhole)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::string refusal;  // empty: read, giving the area and the points below
        double area;
        Points points;
    };
    const std::string range = " lies outside 0 to 1: a relative pressure in the table is above 0 and below 1.";
    // The literals are split after the byte-order marks because a hex escape takes in every hex
    // digit that follows: the escape for BF directly before Area would swallow the A. The UTF-16
    // text contains zero bytes, so its length is given: 2 for the mark and 6 characters of 2 bytes
    // make 14.
    const Case cases[] = {
        {"empty", "", "No line holds two numbers: the file has no points.", 0, {}},
        {"header only", "Area=12.5\r\n", "No line holds two numbers: the file has no points.", 0, {}},
        {"p/po -0.1", "Area=12.5\r\n0.05\t0.5\r\n-0.1\t0.6\r\n", "Line 3: The relative pressure -0.1" + range, 0, {}},
        {"p/po 1.05", "0.05\t0.5\n1.05\t2\n", "Line 2: The relative pressure 1.05" + range, 0, {}},
        {"sound", "Area=12.5\r\n0.050\t0.5\r\n0.1\t0.6\r\n", "", 12.5, {{0.05, 0.5}, {0.1, 0.6}}},
        {"UTF-8 mark", "\xEF\xBB\xBF" "Area=12.5\r\n0.050\t0.5\r\n", "", 12.5, {{0.05, 0.5}}},
        {"UTF-8 mark, no area", "\xEF\xBB\xBF" "0.050\t0.5\r\n", "", 0, {{0.05, 0.5}}},
        {"UTF-16LE mark", std::string("\xFF\xFE" "0\0.\0" "1\0 \0" "2\0\n\0", 14), "", 0, {{0.1, 2}}},
    };
    const TempFolder folder;
    for (const Case& c : cases) {
        const std::filesystem::path path = folder.Path() / "reference.ALS";
        // The stream is a temporary, destroyed at the end of the statement, so the bytes are
        // flushed and the file closed before it is read. Opening truncates, which lets the cases
        // share one path.
        std::ofstream(path, std::ios::binary) << c.bytes;
        alphas_file::SReference read;
        // True says only that the file could be read; a refused table also returns true and
        // carries its reason in read.fault.
        ASSERT_TRUE(alphas_file::ReadReferenceFile(path, read)) << c.name;
        Points points;
        for (const alphas_file::SPoint& p : read.points)
            points.emplace_back(p.x, p.y);
        EXPECT_EQ(points, c.points) << c.name;
        EXPECT_EQ(read.area, c.area) << c.name;
        if (c.refusal.empty())
            EXPECT_EQ(read.fault.kind, ETableLineFault::None) << c.name;
        else
            EXPECT_EQ(alphas_file::ReferenceRefusal(CStr(u"reference.ALS"), read.fault).ToUtf8(),
                      "The alpha-s reference could not be loaded from reference.ALS.\n\n" + c.refusal +
                          "\n\nNothing was loaded: the table keeps its points.")
                << c.name;
    }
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
    }
}

// Here 7 characters and 992 blanks make exactly 999. The pairs before and after are read too, so
// the long line is neither split nor joined to its neighbour.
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
    // The old name was copied into a string because a later setlocale call may overwrite the
    // buffer it returned. If the locale is not installed, this call returns null and changes
    // nothing.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    // Default construction copies the current global locale. If the named locale is missing, its
    // constructor throws, previous keeps that copy, and the restore below changes nothing.
    std::locale previous;
    try {
        previous = std::locale::global(std::locale("de_DE.UTF-8"));
    } catch (const std::exception&) {
    }
    const SRead read = Read("Area=12.5\n0.1 0.5\n");
    const SRead comma = Read("Area=12.5\n0.1 0.5\n0,2 0,8\n");
    const std::string written = alphas_file::FormatReference(12.5, {{0.1, 0.5}});
    // Both locales are restored before the first check. The C++ one goes first, because setting a
    // named global locale also sets the C locale and would override an LC_NUMERIC restored
    // earlier.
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
    // The area line is written even when the area is 0 or there are no points; read back, a file
    // with that line alone is refused for having no points.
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
    // With six significant digits 0.9999999 would be saved as 1 and 999.99995 as 1000, both
    // outside the reader's ranges, so the saved table would be refused on loading.
    ASSERT_TRUE(alphas_file::WriteReferenceFile(path, 12.5, {{0.9999999, 999.99995}, {0.123456789, 1.5}}));
    alphas_file::SReference back;
    ASSERT_TRUE(alphas_file::ReadReferenceFile(path, back));
    EXPECT_EQ(back.area, 12.5);
    ASSERT_EQ(back.points.size(), 2u);
    EXPECT_EQ(back.points[0].x, 0.9999999);
    EXPECT_EQ(back.points[0].y, 999.99995);
    EXPECT_EQ(back.points[1].x, 0.123456789);
    EXPECT_EQ(back.points[1].y, 1.5);
    EXPECT_EQ(back.fault.kind, ETableLineFault::None);
}

TEST(AlphaSReferenceFileTest, AMissingFileReadsNothingAndAnUnwritableOneIsRefusedWhole)
{
    const TempFolder folder;
    alphas_file::SReference reference;
    // Preset values show that a failed open leaves the caller's reference untouched instead of
    // clearing it.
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
