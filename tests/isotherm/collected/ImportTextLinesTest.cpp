// The data lines of a text isotherm: which lines become points, which are skipped as
// text, and which refuse the file, with the line (counted from the file's first) and
// the token the user is shown.

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "isotherm/collected/CollectedDataImport.h"

namespace VESTRA_TEST_FILE {

namespace {

// Feeds whole text files to the import's two readers and checks the outcome, then checks the
// message built from each kind of fault. The readers share one stream: the header reader goes
// first and says whether pressures are relative, and the point reader carries on from where it
// stopped. A row of the case table expects either the complete points or one fault with its line
// and token. The refusal test needs no file, because it builds its faults by hand.
const std::string kRelativeHeader = "Relative Pressure  Quantity Adsorbed (cm3/g STP)\n";
const std::string kAbsoluteHeader = "Absolute Pressure (mmHg)  Quantity Adsorbed (cm3/g STP)\n";

// A row that expects points leaves the fault, line and token at their defaults. A refused row
// gives empty vectors, which the test does not compare.
struct SLinesCase {
    const char* name;
    std::string text;  // the whole file
    std::vector<double> pressures{};
    std::vector<double> quantities{};
    EIsothermLineFault fault = EIsothermLineFault::None;
    std::size_t line = 0;
    // The text as the file writes it, so -0.050 keeps its last zero. In DecimalCommas the commas
    // separate, 0,15 24,8 reads as 0, 15, 24 and 8, and the token is the third number, 24.
    std::string token{};
    // One point more refuses the file; the list is not cut off at the limit.
    std::size_t maxPoints = 65535;
    // Given in the file's own quantity unit. The limit itself is accepted: 10000 passes and
    // 10000.001 is refused.
    double mostQuantity = kMostQuantityAdsorbed;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside the struct; a
// failure then prints the case name instead of raw bytes.
void PrintTo(const SLinesCase& c, std::ostream* out) { *out << c.name; }

class ImportTextLinesTest : public ::testing::TestWithParam<SLinesCase> {};

TEST_P(ImportTextLinesTest, TakesEveryPointOrNamesTheFirstFault)
{
    const SLinesCase& c = GetParam();
    // A string stream leaves each \r in place, so the readers themselves have to cope with Windows
    // line ends.
    std::istringstream in(c.text, std::ios::binary);
    const SIsothermTextHeader header = ReadIsothermTextHeader(in);
    // Stops here on a bad header, since its relative flag selects the pressure range checked next.
    ASSERT_TRUE(header.valid);
    const SIsothermTextPoints points = ReadIsothermTextPoints(in, header.relative, c.maxPoints, c.mostQuantity);
    EXPECT_EQ(points.fault.kind, c.fault);
    EXPECT_EQ(points.fault.line, c.line);
    EXPECT_EQ(points.fault.token, c.token);
    if (c.fault == EIsothermLineFault::None) {
        // Compared exactly, without a tolerance: the parsed number must be the same double as the
        // literal. The quantity -0 still matches 0, because the two compare equal.
        EXPECT_EQ(points.pressures, c.pressures);
        EXPECT_EQ(points.quantities, c.quantities);
    }
}

using enum EIsothermLineFault;

// Several rows sit on either side of a limit. LongestLine has 6 + 993 = 999 characters and is
// read, while OverlongLine has 1000 and is refused. A line of words alone is skipped, but a word
// beside a number, as in abc 24.8, is a fault.
INSTANTIATE_TEST_SUITE_P(
    Import, ImportTextLinesTest,
    ::testing::Values(
        SLinesCase{"Good", kRelativeHeader + "0.05 20\n0.10, 25\n0.2\t30.5\n", {0.05, 0.10, 0.2}, {20, 25, 30.5}},
        SLinesCase{"CarriageReturns", "Relative Pressure  Quantity (cm3/g)\r\n0.05 20\r\n0.1 25\r\n", {0.05, 0.1},
                   {20, 25}},
        SLinesCase{"SignAndExponent", kRelativeHeader + "+1.5e-1 2E1\n.25 +0.5\n", {0.15, 0.25}, {20, 0.5}},
        SLinesCase{"QuantitiesFrom0ToTheMost", kRelativeHeader + "0.01 0\n0.5 -0\n0.9 10000\n", {0.01, 0.5, 0.9},
                   {0, 0, 10000}},
        SLinesCase{"NegativeQuantity", kRelativeHeader + "0.1 20\n.25 -0.5\n", {}, {}, QuantityNegative, 3, "-0.5"},
        SLinesCase{"QuantityBeyondAnySample", kRelativeHeader + "0.1 20\n0.9 1e300\n", {}, {}, QuantityTooLarge, 3,
                   "1e300"},
        SLinesCase{"QuantityJustAboveTheMost", kAbsoluteHeader + "75 10000.001\n", {}, {}, QuantityTooLarge, 2,
                   "10000.001"},
        // The most, in the file's unit: 10000 cm3/g is 446.15 mmol/g.
        SLinesCase{"TheMostInTheFilesUnit", "Absolute Pressure (mmHg)  Quantity (mmol/g)\n75 446.1\n80 446.2\n", {},
                   {}, QuantityTooLarge, 3, "446.2", 65535, 10000.0 / 22.4141},
        SLinesCase{"InfiniteQuantity", kRelativeHeader + "0.1 inf\n", {}, {}, NotANumber, 2, "inf"},
        SLinesCase{"RelativeOf1", kRelativeHeader + "1 40\n", {1.0}, {40}},
        SLinesCase{"BlankAndTextLinesAndRemarks",
                   kRelativeHeader + "\n   \n\t,\nsecond header line (STP)\n0.1 20\n\n0.2 25 remark\n", {0.1, 0.2},
                   {20, 25}},
        SLinesCase{"NoLineFeedAtTheEnd", kRelativeHeader + "0.1 20", {0.1}, {20}},
        SLinesCase{"Absolute", kAbsoluteHeader + "75.5 20\n800 25\n", {75.5, 800}, {20, 25}},
        SLinesCase{"LetterInsideThePressure", kRelativeHeader + "0.05 20\n0.1l0 24.8381\n", {}, {}, NotANumber, 3,
                   "0.1l0"},
        SLinesCase{"JunkAfterTheQuantity", kRelativeHeader + "0.1 24.8381x\n", {}, {}, NotANumber, 2, "24.8381x"},
        SLinesCase{"SemicolonIsNoSeparator", kRelativeHeader + "0.1;24.8\n", {}, {}, NotANumber, 2, "0.1;24.8"},
        SLinesCase{"WordBeforeANumber", kRelativeHeader + "abc 24.8\n", {}, {}, NotANumber, 2, "abc"},
        SLinesCase{"NumberThenWord", kRelativeHeader + "0.1 abc\n", {}, {}, NotANumber, 2, "abc"},
        SLinesCase{"NotANumberWord", kRelativeHeader + "nan 20\n", {}, {}, NotANumber, 2, "nan"},
        SLinesCase{"TooLargeForADouble", kRelativeHeader + "0.1 1e999\n", {}, {}, NotANumber, 2, "1e999"},
        SLinesCase{"NegativeRelative", kRelativeHeader + "0.02 18\n0.05 20\n-0.050 21.0013\n", {}, {},
                   RelativeOutOfRange, 4, "-0.050"},
        SLinesCase{"RelativeOf0", kRelativeHeader + "0 5\n", {}, {}, RelativeOutOfRange, 2, "0"},
        SLinesCase{"RelativeAbove1", kRelativeHeader + "0.5 30\n1.2 40\n", {}, {}, RelativeOutOfRange, 3, "1.2"},
        SLinesCase{"NegativeAbsolute", kAbsoluteHeader + "10 5\n-5 20\n", {}, {}, PressureNotAbove0, 3, "-5"},
        SLinesCase{"OneColumn", kRelativeHeader + "0.1\n0.2\n", {}, {}, OneNumber, 2},
        SLinesCase{"DecimalCommas", kRelativeHeader + "0,15 24,8\n", {}, {}, MoreThanTwoNumbers, 2, "24"},
        SLinesCase{"HeaderOnly", kRelativeHeader, {}, {}, NoPoints, 0},
        SLinesCase{"HeaderAndTextOnly", kRelativeHeader + "\nno data\n", {}, {}, NoPoints, 0},
        SLinesCase{"LinesBeforeTheHeaderCount", "Sample 12\nrun 3\r\n" + kRelativeHeader + "0.1 20\n0.1x 5\n", {},
                   {}, NotANumber, 5, "0.1x"},
        SLinesCase{"OverlongLine", kRelativeHeader + "0.1 20\n" + std::string(1000, '7') + "\n0.2 25\n", {}, {},
                   LineTooLong, 3},
        SLinesCase{"LongestLine", kRelativeHeader + "0.1 20" + std::string(993, ' ') + "\n", {0.1}, {20}},
        SLinesCase{"MorePointsThanTaken", kRelativeHeader + "0.1 1\n0.2 2\n\n0.3 3\n", {}, {}, TooManyPoints, 5, "",
                   2}),
    [](const auto& info) { return std::string(info.param.name); });

// What the user reads of a refused file: the file, the line and its fault, and that the
// sample keeps its points.
TEST(ImportTextRefusalTest, NamesTheFileTheLineAndTheFault)
{
    const CStr name(u"isotherm.TXT");
    const std::string head = "The isotherm could not be imported from isotherm.TXT.\n\n";
    const std::string tail = "\n\nNothing was imported: the sample keeps its points.";
    struct SCase {
        SIsothermLineFault fault;
        std::string middle;
    };
    const SCase cases[] = {
        {{NotANumber, 3, "0.1l0"}, "Line 3: '0.1l0' is not a number."},
        {{RelativeOutOfRange, 14, "-0.050"},
         "Line 14: The relative pressure -0.050 lies outside 0 to 1: a relative pressure is above 0 and at most 1."},
        {{PressureNotAbove0, 2, "-5"}, "Line 2: The pressure -5 is not above 0."},
        {{OneNumber, 2, ""}, "Line 2: The line has one number; two are needed: the pressure and the quantity adsorbed."},
        {{MoreThanTwoNumbers, 7, "24"},
         "Line 7: The line has a third number, 24; two are needed: the pressure and the quantity adsorbed. Numbers are "
         "written with a decimal point, for example 0.125."},
        {{LineTooLong, 9, ""}, "Line 9: The line is longer than 999 characters."},
        {{QuantityNegative, 4, "-0.5"},
         "Line 4: The quantity adsorbed -0.5 is below 0: a quantity adsorbed is 0 or more."},
        {{QuantityTooLarge, 12, "1e300"},
         "Line 12: The quantity adsorbed 1e300 is more than any sample holds (at most 10000 cm3/g): check the column "
         "and the unit."},
        {{TooManyPoints, 65537, ""}, "Line 65537: The file holds more points than a sample can hold (65535)."},
        {{NoPoints, 0, ""}, "No line after the header holds a pressure and a quantity adsorbed."},
        // A byte of the file's code page is shown as that character.
        {{NotANumber, 2, "24\xB0"}, "Line 2: '24\xC2\xB0' is not a number."},
    };
    // The point limit and the largest quantity are passed in, the latter as finished text with its
    // unit, and must reappear in the TooManyPoints and QuantityTooLarge messages.
    for (const SCase& c : cases)
        EXPECT_EQ(IsothermImportRefusal(name, c.fault, 65535, CStr(u"10000 cm3/g")).ToUtf8(), head + c.middle + tail)
            << c.middle;
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
