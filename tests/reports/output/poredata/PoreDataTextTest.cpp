// Reading pore-size distributions from text: the header forms, the units, the data
// lines, what each data set gives and the report of the problems.
#include "reports/output/poredata/PoreDataText.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>

#include "core/text/Format.h"
#include "reports/model/options/ImportedPoreDataSetList.h"
#include "reports/output/poredata/ImportedDataCurve.h"

namespace VESTRA_TEST_FILE {

namespace {

// What one import leaves behind: the number of sets taken from the text, the report, and the list
// including sets it held beforehand.
struct SImport {
    int accepted = 0;
    CStr message;
    CImportedPoreDataSetList list;
};

// Runs a text through ParsePoreDataText under the name test.txt, which the expected reports
// repeat. With alreadyHeld the list first gets that many filler sets, to test the limit of the
// list or to show that a refused text leaves it alone. The filler keeps the rule that a set has
// one size more than increments.
SImport Import(const std::string& text, int alreadyHeld = 0)
{
    SImport result;
    CImportedPoreDataSet filler;
    filler.sizes = {10, 5};
    filler.increments = {1};
    for (int i = 0; i < alreadyHeld; ++i)
        result.list.Append(filler);
    std::istringstream in(text);
    result.accepted = ParsePoreDataText(in, result.list, result.message, CStr(u"test.txt"));
    return result;
}

// A match at position 0 counts as well, hence >= 0.
bool Holds(const CStr& text, const CStr& part)
{
    return text.Find(part) >= 0;
}

// Builds an expected report line from a format id, the place k of the data set in the text,
// counted from 1, and the reason. Skipped sets count too, so k can differ from the place in the
// list.
CStr Line(unsigned int id, int k, unsigned int reason)
{
    return CStr(LoadFormat(id) % k % std::wstring(CStr(reason).ToWide()));
}

// The sizes rise by 1 from first and each has the volume 0.01, so two or more points make a valid
// set. The text takes points + 1 lines, which the line numbers expected further down rely on.
std::string DataSet(const std::string& name, int points, double first = 1.0)
{
    std::string text = name + " (nm, cm3/g, incremental)\n";
    for (int i = 0; i < points; ++i)
        text += std::to_string(first + i) + " 0.01\n";
    return text;
}

}  // namespace

// "S1 (nm, cm3/g, cumulative)" with 2 0.10, 5 0.25, 10 0.30: diameters 100, 50, 20 Å,
// increments 0.05 and 0.15, start 0, end 0.10; the set's record is 78 bytes.
TEST(PoreDataText, ACumulativeSetInNanometres)
{
    std::istringstream in("S1 (nm, cm3/g, cumulative)\n2 0.10\n5 0.25\n10 0.30\n");
    CImportedPoreDataSetList list;
    EXPECT_EQ(ParsePoreDataSet(in, list), kPoreDataLast);
    ASSERT_EQ(list.GetCount(), 1);
    const CImportedPoreDataSet& set = list.GetAt(0);
    EXPECT_EQ(set.name, CStr(u"S1"));
    ASSERT_EQ(set.sizes.size(), 3u);
    // The text rises from 2 to 10 nm but the set is kept from the largest size down, so 10 nm
    // comes first as 100 Å.
    EXPECT_DOUBLE_EQ(set.sizes[0], 100.0);
    EXPECT_DOUBLE_EQ(set.sizes[1], 50.0);
    EXPECT_DOUBLE_EQ(set.sizes[2], 20.0);
    ASSERT_EQ(set.increments.size(), 2u);
    // The increments are differences of the cumulative volumes in the order of the stored sizes:
    // 0.30 - 0.25 = 0.05 and 0.25 - 0.10 = 0.15. The 0.10 left at the smallest size is the end
    // volume, so start, increments and end add up to 0.30 again.
    EXPECT_NEAR(set.increments[0], 0.05, 1e-12);
    EXPECT_NEAR(set.increments[1], 0.15, 1e-12);
    EXPECT_DOUBLE_EQ(set.startVolume, 0.0);
    EXPECT_NEAR(set.endVolume, 0.10, 1e-12);
    EXPECT_EQ(set.GetStoredSize(), 78u);

    const SImport whole = Import("S1 (nm, cm3/g, cumulative)\n2 0.10\n5 0.25\n10 0.30\n");
    EXPECT_EQ(whole.accepted, 1);
    EXPECT_TRUE(whole.message.IsEmpty());
}

// A heading of two units after the line that names the set: radii in µm, incremental
// volumes in mL/g (cm³/g).
TEST(PoreDataText, AColumnHeadingAfterTheNameLine)
{
    // The byte B5 is µ in Windows-1252, and the lines end in \r\n; neither may get into the name
    // or spoil the unit.
    std::istringstream in(
        "Intrusion for Cycle 1\r\nPore Radius (\xB5m)   Incremental Intrusion (mL/g)\r\n0.5 0.2\r\n0.25 0.3\r\n");
    CImportedPoreDataSetList list;
    EXPECT_EQ(ParsePoreDataSet(in, list), kPoreDataLast);
    ASSERT_EQ(list.GetCount(), 1);
    const CImportedPoreDataSet& set = list.GetAt(0);
    EXPECT_EQ(set.name, CStr(u"Intrusion for Cycle 1"));
    ASSERT_EQ(set.sizes.size(), 2u);
    EXPECT_DOUBLE_EQ(set.sizes[0], 10000.0);  // radius 0.5 µm = diameter 10,000 Å
    EXPECT_DOUBLE_EQ(set.sizes[1], 5000.0);
    // Of incremental volumes, the one at the largest size becomes the start volume and the others
    // the increments, so two points leave a single increment.
    EXPECT_DOUBLE_EQ(set.startVolume, 0.2);
    EXPECT_EQ(set.increments, (std::vector<double>{0.3}));
    EXPECT_TRUE(AsksForPrefix(list, 0));
    ApplyPrefix(list, 0, CStr(u"Rock"));
    EXPECT_EQ(list.GetAt(0).name, CStr(u"Rock : Intrusion for Cycle 1"));
}

TEST(PoreDataText, Units)
{
    // Upper and lower case and surrounding spaces do not matter for nm, but the ångström is taken
    // only as a capital A or Å: a small a is unknown.
    struct {
        const char16_t* text;
        EPoreSizeUnit unit;
    } sizes[] = {{u"nm", kPoreSizeNm},          {u" NM ", kPoreSizeNm},       {u"A", kPoreSizeAngstrom},
                 {u"\u00C5", kPoreSizeAngstrom}, {u"a", kPoreSizeUnknown},    {u"um", kPoreSizeMicron},
                 {u"\u00B5m", kPoreSizeMicron},  {u"mm", kPoreSizeUnknown},   {u"", kPoreSizeUnknown}};
    for (const auto& c : sizes)
        EXPECT_EQ(ParsePoreSizeUnit(CStr(c.text)), c.unit) << CStr(c.text).ToUtf8();
    // The whole unit has to match apart from case, so cm3/gram is not taken for cm3/g.
    struct {
        const char16_t* text;
        EPoreVolumeUnit unit;
    } volumes[] = {{u"cm3/g", kPoreVolumeCm3},      {u"cm\u00B3/g", kPoreVolumeCm3}, {u"mL/g", kPoreVolumeCm3},
                   {u"mm3/g", kPoreVolumeMm3},      {u"MM\u00B3/G", kPoreVolumeMm3}, {u"", kPoreVolumeUnknown},
                   {u"cm3/gram", kPoreVolumeUnknown}, {u"l/g", kPoreVolumeUnknown}};
    for (const auto& c : volumes)
        EXPECT_EQ(ParsePoreVolumeUnit(CStr(c.text)), c.unit) << CStr(c.text).ToUtf8();
    // The last argument tells whether the size is a diameter already. A radius is doubled: 2 nm *
    // 10 * 2 = 40 Å.
    EXPECT_DOUBLE_EQ(ConvertPoreSize(2.0, kPoreSizeNm, true), 20.0);
    EXPECT_DOUBLE_EQ(ConvertPoreSize(2.0, kPoreSizeNm, false), 40.0);
    EXPECT_DOUBLE_EQ(ConvertPoreSize(3.0, kPoreSizeAngstrom, true), 3.0);
    EXPECT_DOUBLE_EQ(ConvertPoreSize(1.0, kPoreSizeMicron, true), 10000.0);

    // Volumes headed mm3/g are a thousandth of cm³/g.
    std::istringstream in("M (A, mm3/g, incremental)\n20 500\n10 250\n");
    CImportedPoreDataSetList list;
    EXPECT_EQ(ParsePoreDataSet(in, list), kPoreDataLast);
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_DOUBLE_EQ(list.GetAt(0).startVolume, 0.5);
    EXPECT_DOUBLE_EQ(list.GetAt(0).increments[0], 0.25);
}

// The result of one data set, first data set of the text.
TEST(PoreDataText, ResultsOfOneDataSet)
{
    // Sizes may repeat after a fall (10, 5, 5), but 5, 5, 10 fails: an equal first pair does not
    // open a rising run. Numbers that are not finite, or overflow like 1e999, make a bad line. The
    // word after "5 0.2 mean" is tolerated; were that line dropped, one point would remain and the
    // result would be kPoreDataTooFewPoints. A cumulative volume that stays at 0.1 has differences
    // of 0 throughout and so gives no increments.
    struct {
        const char* text;
        EPoreDataResult result;
    } cases[] = {
        {"S (nm, cm3/g, cumulative)\n2 0.1\n5 0.2\n", kPoreDataLast},
        {"S (nm, cm3/g, incremental)\n2 0.1\n5 0.2\nT (nm, cm3/g, incremental)\n1 1\n2 2\n", kPoreDataMore},
        {"S (nm, cm3/g, incremental)\n2 0.1\n", kPoreDataTooFewPoints},
        {"no header here\n1 2\n", kPoreDataNoHeader},
        {"S (nm, cm3/g, incremental)\n10 0.1\n5 0.1\n7 0.1\n", kPoreDataNotMonotonic},
        {"S (nm, cm3/g, incremental)\n5 0.1\n5 0.1\n10 0.1\n", kPoreDataNotMonotonic},
        {"S (nm, cm3/g, incremental)\n10 0.1\n5 0.1\n5 0.1\n", kPoreDataLast},
        {"S (yd, cm3/g, incremental)\n1 1\n2 2\n", kPoreDataSizeUnit},
        {"S (nm, l/g, incremental)\n1 1\n2 2\n", kPoreDataVolumeUnit},
        {"S (nm, cm3/g, differential)\n1 1\n2 2\n", kPoreDataType},
        {"S (nm, cm3/g, incremental)\nnan 1\ninf 2\n1e999 3\n2 0.1\n", kPoreDataBadLine},
        {"S (nm, cm3/g, incremental)\n2 0.1\n5 0.2 mean\nnote 1\n", kPoreDataLast},
        {"S (nm, cm3/g, cumulative)\n2 0.1\n5 0.1\n10 0.1\n", kPoreDataNoIncrements},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.text);
        CImportedPoreDataSetList list;
        EXPECT_EQ(ParsePoreDataSet(in, list), c.result) << c.text;
    }
}

TEST(PoreDataText, AProblemStopsTheImportAndEarlierSetsStay)
{
    // B falls from 10 to 5 and then rises to 7. The import ends there, so the sound set C is not
    // reached, while A, accepted before, stays in the list. A line that is no pair is treated more
    // strictly and refuses A too.
    const SImport import = Import(DataSet("A", 3) + "B (nm, cm3/g, incremental)\n10 0.1\n5 0.1\n7 0.1\n" +
                                  DataSet("C", 3));
    EXPECT_EQ(import.accepted, 1);
    EXPECT_EQ(import.list.GetCount(), 1);
    EXPECT_TRUE(Holds(import.message, CStr(LoadFormat(3111) % std::wstring(L"test.txt"))));
    EXPECT_TRUE(Holds(import.message, CStr(LoadFormat(3112) % 1)));
    EXPECT_TRUE(Holds(import.message, Line(3113, 2, 3115)));
    EXPECT_TRUE(Holds(import.message, CStr(3119u)));
}

TEST(PoreDataText, ASetWithOnePointIsSkippedAndTheImportGoesOn)
{
    // Too few points skip the set but do not end the import. B is reported as data set 2, its
    // place in the text, although it is the first in the list.
    const SImport import = Import(DataSet("A", 1) + DataSet("B", 2));
    EXPECT_EQ(import.accepted, 1);
    ASSERT_EQ(import.list.GetCount(), 1);
    EXPECT_EQ(import.list.GetAt(0).name, CStr(u"B"));
    EXPECT_TRUE(Holds(import.message, Line(3113, 1, 3131)));
    EXPECT_TRUE(Holds(import.message, CStr(LoadFormat(3112) % 2)));
}

TEST(PoreDataText, ThirtySetsIntoAnEmptyListImportTwentyFive)
{
    std::string text;
    for (int i = 0; i < 30; ++i)
        text += DataSet("S" + std::to_string(i), 2);
    const SImport import = Import(text);
    EXPECT_EQ(import.accepted, 25);
    EXPECT_EQ(import.list.GetCount(), 25);
    EXPECT_TRUE(Holds(import.message, CStr(LoadFormat(3118) % 25)));
}

// A full list takes nothing and says so; nothing is logged as imported.
TEST(PoreDataText, AFullListRefusesTheSetWithoutCallingItImported)
{
    const SImport import = Import(DataSet("Late", 2), 25);
    EXPECT_EQ(import.accepted, 0);
    EXPECT_EQ(import.list.GetCount(), 25);
    EXPECT_FALSE(Holds(import.message, CStr(LoadFormat(3112) % 1)));
    EXPECT_TRUE(Holds(import.message, CStr(LoadFormat(3118) % 25)));
    // The index 25 equals the count of the list, so it points past the last set: nothing new came
    // in that could take a prefix.
    EXPECT_FALSE(AsksForPrefix(import.list, 25));
}

TEST(PoreDataText, TenThousandPointsAreKeptAndTheRestIsReported)
{
    // One point more than a set may hold. The set is kept with 10,000 sizes, and the line left
    // over is then read as a second data set, which brings its own report with the number 2.
    const SImport import = Import(DataSet("Big", 10'001));
    EXPECT_EQ(import.accepted, 1);
    ASSERT_EQ(import.list.GetCount(), 1);
    EXPECT_EQ(import.list.GetAt(0).sizes.size(), 10'000u);
    EXPECT_TRUE(Holds(import.message, Line(3113, 1, 3116)));
    EXPECT_TRUE(Holds(import.message, Line(3113, 2, 3114)));
}

TEST(PoreDataText, ALineOfAThousandCharactersStopsTheImportWithAReport)
{
    // The long line comes after one good point, and the points behind it are not used to complete
    // the set. In the second text the long line stands before any header, and the sound set after
    // it is not imported either.
    const SImport inData = Import("S (nm, cm3/g, incremental)\n1 1\n" + std::string(1000, 'x') + "\n2 2\n3 3\n");
    EXPECT_EQ(inData.accepted, 0);
    EXPECT_TRUE(Holds(inData.message, Line(3113, 1, 3121)));
    const SImport beforeHeader = Import(std::string(1200, '(') + "\n" + DataSet("S", 2));
    EXPECT_EQ(beforeHeader.accepted, 0);
    EXPECT_FALSE(beforeHeader.message.IsEmpty());
}

// A text with a line that holds a number but is no pair imports nothing, also of the sets
// before it: the list stays as it was, and the report names the line and the fault.
TEST(PoreDataText, ALineThatIsNoPairRefusesTheWholeText)
{
    struct Case {
        std::string text;
        std::string fault;
    };
    const std::string head = "Importing pore data from test.txt:\n\n";
    const std::string tail = "\n\nNothing was imported: the list of imported data sets is unchanged.";
    const Case cases[] = {
        {"S (nm, cm3/g, incremental)\n2 0.1\n5 0.2\n0.1l0 0.3\n", "Line 4: '0.1l0' is not a number."},
        {"S (nm, cm3/g, incremental)\n2 0.1\n5\n10 0.3\n", "Line 3: The line has one number; two are needed."},
        {"S (nm, cm3/g, incremental)\r\n2 0,1\r\n5 0.2\r\n",
         "Line 2: The line has a third number, 1; two are needed. Numbers are written with a decimal point, for "
         "example 0.125."},
        // The second set's fault refuses the first set as well.
        {DataSet("A", 3) + "B (nm, cm3/g, incremental)\n1 0.1\n2 0.1x\n", "Line 7: '0.1x' is not a number."},
        {DataSet("A", 3) + "Intrusion 2\nB (nm, cm3/g, incremental)\n1 0.1\nabc 2 0.1\n3 0.1\n",
         "Line 8: 'abc' is not a number."},
    };
    for (const Case& c : cases) {
        // One set is held beforehand, so a count of 1 shows both that nothing was added and that
        // the old content was not thrown away.
        const SImport import = Import(c.text, 1);
        EXPECT_EQ(import.accepted, 0) << c.text;
        EXPECT_EQ(import.list.GetCount(), 1) << c.text;
        // The report is compared as a whole, so a notice that an earlier set was imported would
        // fail the test.
        EXPECT_EQ(import.message.ToUtf8(), head + c.fault + tail) << c.text;
    }
}

// A size not above 0 or a volume below 0 was taken into the set: the text is refused
// naming the line and the number as written, and the list stays as it was.
TEST(PoreDataText, APointOutOfRangeRefusesTheWholeText)
{
    const std::string head = "Importing pore data from test.txt:\n\n";
    const std::string tail = "\n\nNothing was imported: the list of imported data sets is unchanged.";
    // The number is quoted from the text and not formatted anew: -0.10 keeps its last zero.
    const std::pair<std::string, std::string> cases[] = {
        {"S (nm, cm3/g, incremental)\n10 0.1\n-1 0.2\n", "Line 3: The pore size -1 is not above 0."},
        {"S (nm, cm3/g, incremental)\n10 0.1\n0 0.2\n", "Line 3: The pore size 0 is not above 0."},
        {"S (nm, cm3/g, cumulative)\n2 0.1\n5 -0.10\n", "Line 3: The pore volume -0.10 is below 0."},
        {DataSet("A", 3) + "B (nm, cm3/g, incremental)\n1 0.1\n2 -0.1\n", "Line 7: The pore volume -0.1 is below 0."},
    };
    for (const auto& [text, fault] : cases) {
        const SImport import = Import(text, 1);
        EXPECT_EQ(import.accepted, 0) << text;
        EXPECT_EQ(import.list.GetCount(), 1) << text;
        EXPECT_EQ(import.message.ToUtf8(), head + fault + tail) << text;
    }
    // The bounds themselves: a volume of 0 is a volume.
    EXPECT_EQ(Import("S (nm, cm3/g, incremental)\n10 0\n5 0.2\n").accepted, 1);
}

// A text file's bytes as the import reads them: a UTF-8 byte-order mark is no part of the
// first set's name, and the UTF-8 text after it gives its units; no mark, Windows-1252.
TEST(PoreDataText, AFileWithAByteOrderMarkIsReadAsUtf8)
{
    // EF BB BF is the mark. After it, C3 85 is Å, C2 B5 is µ and C2 B3 is ³, each taking two
    // bytes.
    const std::string utf8 =
        "\xEF\xBB\xBF" "Rock \xC3\x85 (\xC2\xB5m, cm\xC2\xB3/g, incremental)\r\n10 0.1\r\n5 0.2\r\n";
    const SImport marked = Import(TableTextOfBytes(utf8));
    EXPECT_EQ(marked.accepted, 1);
    EXPECT_TRUE(marked.message.IsEmpty());
    ASSERT_EQ(marked.list.GetCount(), 1);
    EXPECT_EQ(marked.list.GetAt(0).name, CStr(u"Rock \u00c5"));
    EXPECT_DOUBLE_EQ(marked.list.GetAt(0).sizes[0], 100000.0);  // 10 µm diameter in Å

    const std::string ansi = "Rock \xC5 (\xB5m, cm\xB3/g, incremental)\r\n10 0.1\r\n5 0.2\r\n";
    // Without the mark the bytes pass through unchanged, and the single byte C5 still gives the
    // same Å in the name.
    EXPECT_EQ(TableTextOfBytes(ansi), ansi);
    EXPECT_EQ(Import(TableTextOfBytes(ansi)).list.GetAt(0).name, CStr(u"Rock \u00c5"));
}

// A name line with a number between two sets is the next set's name, not a fault.
TEST(PoreDataText, ANameLineWithANumberBetweenSetsIsNoFault)
{
    // The line holds the number 2 and directly follows the data of A, yet it has to end that set
    // and name the next one, as the heading after it brings only the units.
    const SImport import = Import(DataSet("A", 2) + "Intrusion for Cycle 2\r\nPore Radius (nm)  Incremental (mL/g)\r\n"
                                                    "5 0.2\r\n2.5 0.3\r\n");
    EXPECT_EQ(import.accepted, 2);
    ASSERT_EQ(import.list.GetCount(), 2);
    EXPECT_EQ(import.list.GetAt(1).name, CStr(u"Intrusion for Cycle 2"));
    EXPECT_TRUE(import.message.IsEmpty());
}

TEST(PoreDataText, AnUnreadableStreamImportsNothingQuietly)
{
    // The text itself would import; the fail state is set before the call, so nothing can be read.
    // The old message must be emptied, or a caller would show the report of an earlier import.
    std::istringstream in("S (nm, cm3/g, incremental)\n1 1\n2 2\n");
    in.setstate(std::ios::failbit);
    CImportedPoreDataSetList list;
    CStr message(u"old");
    EXPECT_EQ(ParsePoreDataText(in, list, message, CStr(u"x")), 0);
    EXPECT_TRUE(message.IsEmpty());
    EXPECT_TRUE(list.IsEmpty());
}

// A damaged text never crashes and never leaves a half-made set.
TEST(PoreDataText, ArbitraryBytesGiveOnlyValidSets)
{
    std::string text = DataSet("A", 4) + "B (um, mm3/g, cumulative)\n1 3\n2 2\n3 1\n";
    // Each position in turn is overwritten with each of the seven bytes, so headers, numbers and
    // line ends all get damaged, in a rising incremental set and in a falling cumulative one.
    for (std::size_t at = 0; at < text.size(); ++at) {
        for (char damage : {'(', ')', ',', '\n', '\0', '\xC5', '-'}) {
            std::string bytes = text;
            bytes[at] = damage;
            const SImport import = Import(bytes);
            for (int i = 0; i < import.list.GetCount(); ++i) {
                const CImportedPoreDataSet& set = import.list.GetAt(i);
                // Whatever is accepted must keep one size more than increments. Adding 1 to the
                // increments avoids an unsigned wrap-around if there were no sizes.
                ASSERT_EQ(set.increments.size() + 1, set.sizes.size()) << at;
            }
        }
    }
}

// The distribution of a data set: kind 0 draws the curve as imported.
TEST(ImportedDataCurve, TheDistributionOfADataSet)
{
    CImportedPoreDataSet set;
    set.sizes = {100, 50, 20};
    set.increments = {0.1, 0.2};
    set.startVolume = 0.5;
    const CImportedPoreDistribution distribution = MakeImportedDistribution(set);
    EXPECT_TRUE(distribution.IsValid());
    EXPECT_EQ(distribution.GetStartVolume(), 0.5);
    CNumVector<double> x;
    CNumVector<double> y;
    ASSERT_TRUE(distribution.GetCumulativeCurve(x, y, distribution.SumsFromFirst()));
    ASSERT_EQ(y.GetCount(), 3u);
    // The curve starts at the start volume and adds the increments in turn: 0.5, 0.5 + 0.1 = 0.6,
    // 0.6 + 0.2 = 0.8. Two increments therefore give three points.
    EXPECT_NEAR(y[0], 0.5, 1e-12);
    EXPECT_NEAR(y[1], 0.6, 1e-12);
    EXPECT_NEAR(y[2], 0.8, 1e-12);
}

}  // namespace VESTRA_TEST_FILE
