/*
 * Checks how thickness curves are read from and written to text, one relative pressure and one
 * thickness on a line. A read either replaces both vectors or reports a fault and leaves them
 * alone, so the tests put in 0.2 and 3 first and look for them after a refusal. ReadCurve works on
 * a stream, and ReadCurveFile adds opening the file; CurveRefusal turns the fault into the message
 * for the user. Text lines ahead of the first pair pass as a heading, but a faulty line among the
 * points refuses the whole file.
 */
#include "calc/thickness/ThicknessCurveFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/text/Str.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

using Points = std::vector<std::pair<double, double>>;

// Ignores the returned fault, so it suits texts that are expected to be read; a refused text gives
// an empty list.
Points Read(const std::string& text)
{
    CNumVector<double> p;
    CNumVector<double> t;
    std::istringstream in(text, std::ios::binary);
    thickness_file::ReadCurve(in, p, t);
    Points points;
    // The two vectors are filled in pairs, so the count of the pressures serves for both.
    for (unsigned i = 0; i < p.GetCount(); ++i)
        points.emplace_back(p[i], t[i]);
    return points;
}

CNumVector<double> Values(std::initializer_list<double> list)
{
    // The constructor argument is a length, not a first value; the loop then fills the places by
    // index.
    CNumVector<double> v(static_cast<unsigned>(list.size()));
    unsigned i = 0;
    for (double x : list)
        v[i++] = x;
    return v;
}

TEST(ThicknessCurveFileTest, AnySeparatorAndTheFileOrderIsKept)
{
    // The pressure 0.2 stays behind 0.5: the reader does not sort.
    EXPECT_EQ(Read("0.1,4.0\n0.5 8.0\n0.2\t5.0\n"), (Points{{0.1, 4.0}, {0.5, 8.0}, {0.2, 5.0}}));
    // CR LF and LF lines, a header, text after the second number, a last line without its end.
    EXPECT_EQ(Read("Reference curve\r\n0.1\t4\r\n0.3 6 note\n0.4\t7"), (Points{{0.1, 4}, {0.3, 6}, {0.4, 7}}));
}

// A point the table cannot hold was left out without a word: it refuses the file now,
// naming the number as the file writes it.
TEST(ThicknessCurveFileTest, APointOutsideTheRangesRefusesTheFile)
{
    struct Case {
        const char* line;
        const char* refusal;  // empty: the point is taken
    };
    // The thickness refusals share this ending. The cases list the beginning with the number only,
    // and the loop below adds the rest.
    const std::string thickness =
        " lies outside 0 to 100 \u00c5: a thickness in the table is above 0 and below 100 \u00c5 (the file holds "
        "\u00e5ngstr\u00f6ms).";
    // Both ends of a range are excluded: pressures 0 and 1.0 and thicknesses 0 and 100 are
    // refused, while 0.999 and 99.9999 are taken. The message shows 1.0 and not 1, as it repeats
    // the text of the file.
    const Case cases[] = {
        {"1.0 5.0", "Line 1: The relative pressure 1.0 lies outside 0 to 1: a relative pressure in the table is above "
                    "0 and below 1."},
        {"0 5", "Line 1: The relative pressure 0 lies outside 0 to 1: a relative pressure in the table is above 0 and "
                "below 1."},
        {"0.5 -1", "Line 1: The thickness -1"},
        {"0.5 150", "Line 1: The thickness 150"},
        {"0.5 0", "Line 1: The thickness 0"},
        {"0.5 100", "Line 1: The thickness 100"},
        {"0.5 99.9999", ""},
        {"0.999 5", ""},
        {"1e-9 0.001", ""},
        // Words before the numbers, and "nan", are no pair: the file holds no point.
        {"x 0.5 5", "No line holds two numbers: the file has no points."},
        {"nan 5", "No line holds two numbers: the file has no points."},
    };
    for (const Case& c : cases) {
        CNumVector<double> p = Values({0.2});
        CNumVector<double> t = Values({3});
        std::istringstream in(std::string(c.line) + "\n", std::ios::binary);
        const STableLineFault fault = thickness_file::ReadCurve(in, p, t);
        const std::string told = TableLineFaultText(fault).ToUtf8();
        const std::string expected = std::string(c.refusal).starts_with("Line 1: The thickness")
                                         ? std::string(c.refusal) + thickness
                                         : std::string(c.refusal);
        EXPECT_EQ(told, expected) << c.line;
        // There is one point either way, the line's or the old one, so the pressure has to tell
        // which.
        EXPECT_EQ(p.GetCount(), 1u) << c.line;
        if (*c.refusal == '\0')
            EXPECT_NE(p[0], 0.2) << c.line;
        else
            EXPECT_EQ(p[0], 0.2) << c.line;
    }
}

// Files as the tester loaded them: each is refused whole naming the file, the line and
// the fault, or read whole; a byte-order mark is read as one.
TEST(ThicknessCurveFileTest, FixtureFilesAreReadWholeOrRefusedWhole)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::string refusal;  // empty: read, giving the points below
        std::vector<double> pressures;
    };
    const std::string range = " lies outside 0 to 1: a relative pressure in the table is above 0 and below 1.";
    // The UTF-16 bytes contain nulls, so their length is given: 2 for the mark and 2 for each
    // character, 2 + 8 * 2 = 18 with CR LF and 2 + 7 * 2 = 16 with LF. The literals are split
    // because an escape would otherwise take in the digits after it: "\0" followed by 0 is one
    // longer octal escape, and "\xBF" followed by 0 one longer hex escape.
    const Case cases[] = {
        {"empty", "", "No line holds two numbers: the file has no points.", {}},
        {"header only", "P/Po\tThickness (A)\r\n", "No line holds two numbers: the file has no points.", {}},
        {"p/po -0.1", "P/Po t\r\n0.05\t3.5\r\n-0.1\t3.6\r\n", "Line 3: The relative pressure -0.1" + range, {}},
        {"p/po 1.05", "0.05\t3.5\n1.05\t20\n", "Line 2: The relative pressure 1.05" + range, {}},
        {"sound", "0.050\t3.5\r\n0.1\t4\r\n", "", {0.05, 0.1}},
        {"UTF-8 mark", "\xEF\xBB\xBF" "0.050\t3.5\r\n0.1\t4\r\n", "", {0.05, 0.1}},
        {"UTF-8 mark, a word", "\xEF\xBB\xBF" "0.050\t3.5\r\n0.1\t4\xC3\x85\r\n",
         "Line 2: '4\xC3\x85' is not a number.", {}},
        {"UTF-16LE mark", std::string("\xFF\xFE" "0\0.\0" "0\0" "5\0\t\0" "3\0\r\0\n\0", 18), "", {0.05}},
        {"UTF-16BE mark", std::string("\xFE\xFF" "\0" "0\0.\0" "0\0" "5\0\t\0" "3\0\n", 16), "", {0.05}},
    };
    const TempFolder folder;
    for (const Case& c : cases) {
        const std::filesystem::path path = folder.Path() / "curve.THK";
        // Each case overwrites the same file. The unnamed stream is destroyed at the end of the
        // statement, so the bytes are on disk before the read.
        std::ofstream(path, std::ios::binary) << c.bytes;
        CNumVector<double> p = Values({0.2});
        CNumVector<double> t = Values({3});
        STableLineFault fault;
        // True means that the file could be opened and read, even when its contents are refused;
        // the fault tells the two apart.
        ASSERT_TRUE(thickness_file::ReadCurveFile(path, p, t, fault)) << c.name;
        if (c.refusal.empty()) {
            EXPECT_EQ(fault.kind, ETableLineFault::None) << c.name;
            ASSERT_EQ(p.GetCount(), c.pressures.size()) << c.name;
            for (unsigned i = 0; i < p.GetCount(); ++i)
                EXPECT_EQ(p[i], c.pressures[i]) << c.name;
            continue;
        }
        EXPECT_EQ(thickness_file::CurveRefusal(CStr(u"curve.THK"), fault).ToUtf8(),
                  "The thickness curve could not be loaded from curve.THK.\n\n" + c.refusal +
                      "\n\nNothing was loaded: the table keeps its points.")
            << c.name;
        ASSERT_EQ(p.GetCount(), 1u) << c.name;
        EXPECT_EQ(p[0], 0.2) << c.name;
        EXPECT_EQ(t[0], 3.0) << c.name;
    }
}

// A file with a line that is not a point is refused whole: the table keeps its points,
// and the user reads the file, the line and the fault.
TEST(ThicknessCurveFileTest, ALineThatIsNoPointRefusesTheFileNamingTheLine)
{
    struct Case {
        std::string text;
        std::string refusal;
    };
    const std::string head = "The thickness curve could not be loaded from silica.THK.\n\n";
    const std::string tail = "\n\nNothing was loaded: the table keeps its points.";
    // A comma separates numbers, so "0,2 5,5" holds 0, 2, 5 and 5: the third number is refused,
    // and the message adds the hint about the decimal point. A word after the second number passes
    // in the first test, a further number does not. The long line has 7 + 993 = 1000 characters,
    // one more than allowed.
    const Case cases[] = {
        {"0.1 4\n0.2 5\n0.1l0 6\n", "Line 3: '0.1l0' is not a number."},
        {"Curve\r\n0.1\t4\r\n0.2\t5A\r\n", "Line 3: '5A' is not a number."},
        {"0.1 4\n0.5\n0.6 9\n", "Line 2: The line has one number; two are needed."},
        {"0.1 4\n0,2 5,5\n", "Line 2: The line has a third number, 5; two are needed. Numbers are written with a "
                              "decimal point, for example 0.125."},
        {"0.5 inf\n", "Line 1: 'inf' is not a number."},
        {"0.1 4\n0.3 4.5" + std::string(993, ' ') + "\n0.4 6\n", "Line 2: The line is longer than 999 characters."},
    };
    for (const Case& c : cases) {
        CNumVector<double> p = Values({0.2});
        CNumVector<double> t = Values({3});
        std::istringstream in(c.text, std::ios::binary);
        const STableLineFault fault = thickness_file::ReadCurve(in, p, t);
        EXPECT_EQ(thickness_file::CurveRefusal(CStr(u"silica.THK"), fault).ToUtf8(), head + c.refusal + tail);
        // The two sound points before the faulty line must not have reached the vectors.
        ASSERT_EQ(p.GetCount(), 1u) << c.text;
        EXPECT_EQ(p[0], 0.2) << c.text;
        EXPECT_EQ(t[0], 3.0) << c.text;
    }
}

TEST(ThicknessCurveFileTest, ALineOf999CharactersIsWhole)
{
    std::string exact = "0.3 4.5";
    // 7 characters and 992 blanks make exactly 999; the line end is not counted.
    exact.append(999 - exact.size(), ' ');
    EXPECT_EQ(Read("0.1 4\n" + exact + "\n0.4 6\n"), (Points{{0.1, 4}, {0.3, 4.5}, {0.4, 6}}));
}

TEST(ThicknessCurveFileTest, WrittenLinesEndWithCrLfAndReadBackExactly)
{
    const auto p = Values({1e-9, 0.1, 0.123456789012, 0.999999999});
    const auto t = Values({0.001, 4.0, 5.25, 99.99999999});
    EXPECT_EQ(thickness_file::FormatCurve(p, t),
              "1e-09\t0.001\r\n0.1\t4\r\n0.123456789012\t5.25\r\n0.999999999\t99.99999999\r\n");
    // The points are compared exactly, so the text needs enough digits to give the same doubles
    // back. With the six digits a stream writes by default, 0.123456789012 would return as
    // 0.123457, and 99.99999999 would become 100, which the reader refuses.
    EXPECT_EQ(Read(thickness_file::FormatCurve(p, t)),
              (Points{{1e-9, 0.001}, {0.1, 4.0}, {0.123456789012, 5.25}, {0.999999999, 99.99999999}}));
}

TEST(ThicknessCurveFileTest, FilesAreReplacedWholeAndAMissingFileIsNoCurve)
{
    const TempFolder folder;
    const std::filesystem::path path = folder.Path() / "silica.THK";
    ASSERT_TRUE(thickness_file::WriteCurveFile(path, Values({0.1, 0.5}), Values({4, 8})));
    // Binary mode keeps the CR bytes in the comparison on platforms that translate line ends.
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "0.1\t4\r\n0.5\t8\r\n");

    CNumVector<double> pressures = Values({0.2});
    CNumVector<double> thicknesses = Values({3});
    STableLineFault fault;
    // A file that cannot be opened gives false and leaves the old point in place, unlike a refused
    // one, which gives true and a fault.
    EXPECT_FALSE(thickness_file::ReadCurveFile(folder.Path() / "missing.THK", pressures, thicknesses, fault));
    EXPECT_EQ(pressures.GetCount(), 1u);
    EXPECT_TRUE(thickness_file::ReadCurveFile(path, pressures, thicknesses, fault));
    EXPECT_EQ(fault.kind, ETableLineFault::None);
    // The file's two points replace the old one; had they been appended, the count would be 3.
    EXPECT_EQ(pressures.GetCount(), 2u);
    EXPECT_EQ(thicknesses[1], 8.0);
    // A folder that does not exist cannot take the file.
    EXPECT_FALSE(thickness_file::WriteCurveFile(folder.Path() / "no" / "x.THK", pressures, thicknesses));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
