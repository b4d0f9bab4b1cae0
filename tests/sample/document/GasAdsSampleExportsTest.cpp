// What a sample document gives out besides its own file: its XML document, the
// dictionary a user script receives, its report tables and options report, and the
// alpha-s reference table, over samples whose points reduce to known numbers (direct
// dose: the quantity adsorbed is the quantity dosed, Po 760 mmHg).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <locale>
#include <set>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "conditions/tables/TableReportList.h"
#include "core/options/OptionFlags.h"
#include "core/time/TimeStamp.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/options/ExportOptions.h"
#include "reports/model/tables/ReportTableData.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsSample.h"
#include "sample/document/SampleScriptDictionary.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "tests/sample/document/DirectDoseSample.h"
#include "tests/sample/document/SampleDocumentFixture.h"
#include "tests/sample/tube/SectionFileFixture.h"
#include "tests/reports/model/tables/TableReadBack.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace sample_document_test;

// One measured point as the tests write it in braces, so the order of the fields matters: {0.1,
// 5.0, 3, true} is 5 dosed at p/Po 0.1 after 3 minutes, on the adsorption branch.
struct SPoint {
    double relative;
    double quantity;
    // Sixteen bits wide, so 65535 is the largest time a test can give.
    std::uint16_t minutes;
    bool adsorption;
};

// gtest builds a new fixture for each test, so points, state and options set on the sample in one
// test do not reach the next.
class SampleExportsTest : public SampleDocumentTest {
protected:
    SampleExportsTest()
    {
        sample = CreateGasAdsSample(Manager(), Spec("s.SMP"), 4);
        // The ASSERT macros return from their function and cannot be used in a constructor, so a
        // sample that did not open is recorded here as a plain failure.
        EXPECT_TRUE(sample && sample->IsOpen());
    }

    // Points measured at the relative pressures (Po 760 mmHg) with the quantities dosed.
    void SetPoints(const std::vector<SPoint>& points)
    {
        // The conditions come first because this call hands back the collected data that takes the
        // points. SetPoint wants an absolute pressure, so the relative one is multiplied by Po:
        // 0.1 becomes 76 mmHg and 0.15 becomes 114.
        CGasAdsCollectedData& data = SetDirectDoseConditions(*sample);
        for (std::uint16_t row = 0; row < points.size(); ++row)
            data.SetPoint(row, points[row].relative * 760.0, points[row].quantity, points[row].minutes,
                          points[row].adsorption);
    }

    // Exports over an isotherm the test has built itself, so its counts and density factor can be
    // chosen freely.
    std::string Xml(const GAD* isotherm)
    {
        std::ostringstream out;
        sample->ExportXml(out, isotherm);
        return out.str();
    }
    // Exports without naming an isotherm, so what is written follows from the sample's own points.
    std::string Xml()
    {
        std::ostringstream out;
        sample->ExportXml(out);
        return out.str();
    }

    std::string ReadFile(const std::string& name) const
    {
        // Binary mode keeps the line ends as they are in the file; in text mode Windows would turn
        // "\r\n" into "\n" and the comparison of the alpha-s table would fail. A file that does
        // not open reads as "".
        std::ifstream in(program / name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    std::unique_ptr<CGasAdsSample> sample;
};

// The "data" element with the id, "" when none.
std::string DataElement(const std::string& xml, const std::string& id)
{
    // The text returned starts with the opening tag, so an element without points still differs
    // from a missing one, which gives "".
    const std::size_t start = xml.find("<data id=\"" + id + "\">");
    if (start == std::string::npos)
        return "";
    // The closing tag is left out of the result; if there is none, the rest of the document is
    // returned.
    const std::size_t end = xml.find("</data>", start);
    return xml.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Counts occurrences that do not overlap. The part must not be empty: the search moves on by its
// length and would stay in one place.
int Count(const std::string& text, const std::string& part)
{
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

// ---- XML ------------------------------------------------------------------------------------

// Two adsorption points and one desorption point after them: the turning point is
// shared, so the desorption branch holds two points.
TEST_F(SampleExportsTest, XmlIsUtf8WithoutMarkTabIndentedWithTheElementsInTheirOrder)
{
    // The third point lies below the second and is marked as desorption, so the point at 0.2 ends
    // one branch and starts the other. It is therefore expected twice in the tail below, with the
    // same 152 mmHg and 4 minutes.
    SetPoints({{0.1, 5.0, 3, true}, {0.2, 6.0, 4, true}, {0.15, 5.5, 7, false}});
    // The identity 42 is what the sampleId element must show; a sample without one writes that
    // element empty, as a later test checks.
    sample->GetGasAdsCollectedData()->SetWebIdentity(42, CTimeStamp());
    const std::string xml = Xml();
    // The comparison stops inside startTime, before the time itself, so the test does not depend
    // on how a default time stamp is written.
    const std::string head = "<?xml version=\"1.0\"?>\n"
                             "<root>\n"
                             "\t<type version=\"1.0\">GasAdsSample</type>\n"
                             "\t<sampleInformation>\n"
                             "\t\t<type>GasAdsSampleInformation</type>\n"
                             "\t\t<sampleId>42</sampleId>\n"
                             "\t\t<startTime>\n"
                             "\t\t\t<type>string</type>\n";
    EXPECT_EQ(xml.substr(0, head.size()), head);
    const std::string tail = "\t\t<densityConversionFactor>\n"
                             "\t\t\t<type>float</type>\n"
                             "\t\t\t<value>0.0015468</value>\n"  // 34.67 cm3/mol liquid N2 over 22414
                             "\t\t</densityConversionFactor>\n"
                             "\t</sampleInformation>\n"
                             "\t<collectedData>\n"
                             "\t\t<type>GasAdsCollectedData</type>\n"
                             "\t\t<data id=\"AdsorptionData\">\n"
                             "\t\t\t<point>\n"
                             "\t\t\t\t<volumeAdsorbed>5</volumeAdsorbed>\n"
                             "\t\t\t\t<quantityDosed>5</quantityDosed>\n"
                             "\t\t\t\t<relativePressure>0.1</relativePressure>\n"
                             "\t\t\t\t<measuredPressure>76</measuredPressure>\n"
                             "\t\t\t\t<elapsedTime>3</elapsedTime>\n"
                             "\t\t\t</point>\n"
                             "\t\t\t<point>\n"
                             "\t\t\t\t<volumeAdsorbed>6</volumeAdsorbed>\n"
                             "\t\t\t\t<quantityDosed>6</quantityDosed>\n"
                             "\t\t\t\t<relativePressure>0.2</relativePressure>\n"
                             "\t\t\t\t<measuredPressure>152</measuredPressure>\n"
                             "\t\t\t\t<elapsedTime>4</elapsedTime>\n"
                             "\t\t\t</point>\n"
                             "\t\t</data>\n"
                             "\t\t<data id=\"DesorptionData\">\n"
                             "\t\t\t<point>\n"
                             "\t\t\t\t<volumeAdsorbed>6</volumeAdsorbed>\n"
                             "\t\t\t\t<quantityDosed>6</quantityDosed>\n"
                             "\t\t\t\t<relativePressure>0.2</relativePressure>\n"
                             "\t\t\t\t<measuredPressure>152</measuredPressure>\n"
                             "\t\t\t\t<elapsedTime>4</elapsedTime>\n"
                             "\t\t\t</point>\n"
                             "\t\t\t<point>\n"
                             "\t\t\t\t<volumeAdsorbed>5.5</volumeAdsorbed>\n"
                             "\t\t\t\t<quantityDosed>5.5</quantityDosed>\n"
                             "\t\t\t\t<relativePressure>0.15</relativePressure>\n"
                             "\t\t\t\t<measuredPressure>114</measuredPressure>\n"
                             "\t\t\t\t<elapsedTime>7</elapsedTime>\n"
                             "\t\t\t</point>\n"
                             "\t\t</data>\n"
                             "\t</collectedData>\n"
                             "\t<reportOptions>\n"
                             "\t\t<type>GasAdsReportOptions</type>\n"
                             "\t</reportOptions>\n"
                             "</root>\n";
    // Without this check a document shorter than the tail would make the unsigned subtraction wrap
    // round, and substr would throw instead of giving a readable failure.
    ASSERT_GE(xml.size(), tail.size());
    EXPECT_EQ(xml.substr(xml.size() - tail.size()), tail);
    // The parts the sections write come between, in their order.
    const std::vector<std::string> order{"<endTime>", "<prompt1>", "<comment>", "<mass>", "<adsorptive>",
                                         "<liquidMolarVolume>", "<modelID>", "<nonidealityCorrection>",
                                         "\"useThermTransCorrection\"", "<insideDiameterOfTube>",
                                         "<densityConversionFactor>"};
    // Each search runs from the start of the document and must land after the one before. An
    // element whose first occurrence is too early therefore fails, even if it occurs again later
    // on.
    std::size_t last = 0;
    for (const std::string& name : order) {
        const std::size_t at = xml.find(name);
        ASSERT_NE(at, std::string::npos) << name;
        EXPECT_GT(at, last) << name;
        last = at;
    }
}

// Numbers are expected with six significant digits, not six decimals: 0.123456789 gives 0.123457,
// 1234567 gives 1.23457e+06 and 0.00001234 gives 1.234e-05. The elapsed time is an integer and
// keeps all its digits.
TEST_F(SampleExportsTest, XmlNumbersKeepSixDigitsAndAPointWhateverTheLocale)
{
    SetPoints({{0.123456789, 1234567.0, 65535, true}, {0.00001234, 2.5, 0, true}});
    // A user's locale with a decimal comma.
    struct SCommaPoint : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // This has to be set before Xml() runs, because a string stream takes the global locale when
    // it is constructed; the export thus receives a stream that would write commas. The locale
    // object owns the facet and deletes it.
    std::locale::global(std::locale(std::locale::classic(), new SCommaPoint));
    const std::string xml = Xml();
    EXPECT_NE(xml.find("<relativePressure>0.123457</relativePressure>"), std::string::npos);
    EXPECT_NE(xml.find("<volumeAdsorbed>1.23457e+06</volumeAdsorbed>"), std::string::npos);
    EXPECT_NE(xml.find("<relativePressure>1.234e-05</relativePressure>"), std::string::npos);
    EXPECT_NE(xml.find("<elapsedTime>65535</elapsedTime>"), std::string::npos);
    // The global locale outlasts the test, so it is put back for the tests that follow. The checks
    // above are EXPECT and not ASSERT, since an ASSERT that failed would return before this line.
    std::locale::global(std::locale::classic());
}

// The branches as the isotherm gives them: with the turning point shared, the desorption
// branch is written only when it holds at least two points.
TEST_F(SampleExportsTest, DesorptionDataOnlyWithTwoDesorptionPoints)
{
    struct SCase {
        std::uint16_t adsorption;
        std::uint16_t desorption;  // counting the shared turning point
        int adsorptionPoints;
        int desorptionPoints;  // -1: no element
    };
    // A count of 1 is the turning point alone and gives no desorption element, while 2 is the
    // smallest count that gives one. The last case has no desorption branch at all.
    const SCase cases[] = {{4, 1, 4, -1}, {4, 2, 4, 2}, {3, 3, 3, 3}, {1, 0, 1, -1}};
    const CTableReportList reports;
    for (const SCase& c : cases) {
        GAD isotherm(sample.get(), reports);
        // The turning point is counted in both branches but stored once: 4 and 2 need 5 rows, 3
        // and 3 also need 5. For a count of 0 the difference is -1, as the 16-bit value is
        // promoted to int, and max turns it into 0.
        const int rows = c.adsorption + std::max(c.desorption - 1, 0);
        // The rows are all alike because just the number of points in each branch is checked.
        for (int row = 0; row < rows; ++row)
            isotherm.Points.InsertRow(CPressureData(76.0, 0.1, 1.0), isotherm.Points.GetCount());
        isotherm.AdsorptionCount = c.adsorption;
        isotherm.DesorptionCount = c.desorption;
        // A value far from the 0.0015468 that the sample's own isotherm gives, so the factor found
        // in the document must have come from this isotherm.
        isotherm.DensityFactor = 0.5;
        const std::string xml = Xml(&isotherm);
        SCOPED_TRACE(std::to_string(c.adsorption) + "/" + std::to_string(c.desorption));
        EXPECT_EQ(Count(DataElement(xml, "AdsorptionData"), "<point>"), c.adsorptionPoints);
        const std::string desorption = DataElement(xml, "DesorptionData");
        // An absent element is kept apart from one that is present but holds no points, which
        // would count as 0.
        EXPECT_EQ(desorption.empty() ? -1 : Count(desorption, "<point>"), c.desorptionPoints);
        EXPECT_NE(xml.find("<value>0.5</value>\n\t\t</densityConversionFactor>"), std::string::npos);
    }
}

TEST_F(SampleExportsTest, WithoutAnIsothermNoFactorAndAnEmptyCollectedDataAndAnEmptyIdForZero)
{
    // No points are set, so the sample has no isotherm to export; the collected data element is
    // still written, with nothing but its type.
    const std::string xml = Xml();
    EXPECT_EQ(xml.find("densityConversionFactor"), std::string::npos);
    EXPECT_NE(xml.find("\t<collectedData>\n\t\t<type>GasAdsCollectedData</type>\n\t</collectedData>\n"),
              std::string::npos);
    EXPECT_NE(xml.find("\t\t<sampleId></sampleId>\n\t\t<startTime>\n"), std::string::npos);
    EXPECT_NE(xml.find("<endTime>"), std::string::npos);
    EXPECT_NE(xml.find("?>\n<root>"), std::string::npos);
    // 0xEF is the first byte of the UTF-8 mark. The cast is needed because char may be signed, and
    // the byte would then compare as a negative number.
    EXPECT_NE(static_cast<unsigned char>(xml[0]), 0xEF);  // no byte-order mark
    EXPECT_EQ(xml.find("encoding"), std::string::npos);
}

// ---- Script dictionary ------------------------------------------------------------------------

class CRecordedDictionary : public ISampleScriptDictionary {
public:
    // Each kind of value is noted in its own form: text in quotes, integers after "#", floats bare
    // and lists in brackets. An expected entry therefore checks which setter was called as well as
    // the value.
    void SetText(std::string_view key, const std::string& text) override { Note(key, "'" + text + "'"); }
    // std::to_string writes six decimals, so 77.35 is noted as 77.350000.
    void SetFloat(std::string_view key, double value) override { Note(key, std::to_string(value)); }
    void SetInteger(std::string_view key, long value) override { Note(key, "#" + std::to_string(value)); }
    void SetFloatList(std::string_view key, const std::vector<double>& values) override
    {
        // A space follows each value, the last one too, which is why the expected lists end in "
        // ]".
        std::string text = "[";
        for (double value : values)
            text += std::to_string(value) + " ";
        Note(key, text + "]");
    }
    // Entries stay in the order of the calls, and a key set twice would show up twice; the tests
    // rely on this to check order and number.
    std::vector<std::string> entries;

private:
    void Note(std::string_view key, const std::string& value) { entries.push_back(std::string(key) + "=" + value); }
};

TEST_F(SampleExportsTest, ScriptDictionaryOfASampleWithoutPointsHoldsTheSevenScalars)
{
    // The accented letter tells the encodings apart: it is the single byte E9 in Windows-1252 but
    // two bytes in UTF-8.
    sample->GetSmpInfo()->SetDescription(1, CStr(u"Caf\u00e9"));
    CRecordedDictionary dictionary;
    sample->ExportToScript(dictionary);
    // This must stop the test when it fails, because the lines below index the entries.
    ASSERT_EQ(dictionary.entries.size(), 7u);
    const std::vector<std::string> keys{"sample description", "sample mass", "analysis gas", "average temperature",
                                        "model id", "serial number", "port number"};
    // The "=" is compared along with the key, so a longer key that merely begins with the expected
    // one does not pass.
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(dictionary.entries[i].substr(0, keys[i].size() + 1), keys[i] + "=");
    // Texts in their narrow (Windows-1252) form.
    EXPECT_EQ(dictionary.entries[0], "sample description='Caf\xe9'");
    EXPECT_EQ(dictionary.entries[6], "port number=#0");
}

TEST_F(SampleExportsTest, ScriptDictionaryListsTheAdsorptionBranchAfterTheScalars)
{
    SetPoints({{0.1, 5.0, 3, true}, {0.2, 6.0, 4, true}, {0.15, 5.5, 7, false}});
    CRecordedDictionary dictionary;
    sample->ExportToScript(dictionary);
    // The seven scalars and three lists. The desorption point at 0.15 must be missing from all
    // three.
    ASSERT_EQ(dictionary.entries.size(), 10u);
    EXPECT_EQ(dictionary.entries[1], "sample mass=1.000000");
    EXPECT_EQ(dictionary.entries[3], "average temperature=77.350000");
    EXPECT_EQ(dictionary.entries[7], "relative pressure=[0.100000 0.200000 ]");
    EXPECT_EQ(dictionary.entries[8], "absolute pressure=[76.000000 152.000000 ]");
    EXPECT_EQ(dictionary.entries[9], "quantity adsorbed=[5.000000 6.000000 ]");
}

// ---- Alpha-s table ------------------------------------------------------------------------------

TEST_F(SampleExportsTest, AlphaSTableHasOneLinePerAdsorptionPointOverTheQuantityAt04)
{
    // The quantity at 0.4 is 8, so the second column is 2/8 = 0.25, 8/8 = 1 and 12/8 = 1.5. The
    // first point has twelve decimals to show that nine significant digits are written, and the
    // desorption point at 0.5 must give no line.
    SetPoints({{0.123456789012, 2.0, 1, true}, {0.4, 8.0, 2, true}, {0.7, 12.0, 3, true}, {0.5, 9.0, 4, false}});
    ASSERT_TRUE(sample->ExportAlphaSTable(Spec("t.ALS")));
    EXPECT_EQ(ReadFile("t.ALS"), "0.123456789\t0.25\r\n"
                                 "0.4\t1\r\n"
                                 "0.7\t1.5\r\n");
}

TEST_F(SampleExportsTest, AlphaSTableIsNotWrittenWithoutAPositiveQuantityAt04OrWithoutPoints)
{
    // The catcher has to exist before the exports run, so that their messages reach it.
    CMessageCatcher messages;
    EXPECT_FALSE(sample->ExportAlphaSTable(Spec("none.ALS")));
    EXPECT_FALSE(std::filesystem::exists(program / "none.ALS"));
    EXPECT_TRUE(messages.Saw("none.ALS")) << messages.shown->size();

    // The quantity at 0.4 is exactly 0, which cannot serve as a divisor. The positive point at 0.6
    // shows that a usable quantity elsewhere does not help.
    SetPoints({{0.2, -1.0, 1, true}, {0.4, 0.0, 2, true}, {0.6, 1.0, 3, true}});
    EXPECT_FALSE(sample->ExportAlphaSTable(Spec("zero.ALS")));
    EXPECT_FALSE(std::filesystem::exists(program / "zero.ALS"));
    EXPECT_TRUE(messages.Saw("zero.ALS"));
}

TEST_F(SampleExportsTest, AlphaSTableThatCannotBeCreatedIsReportedAndFails)
{
    // These points would give a table, with 8 at 0.4, so the failure can come only from the
    // target, whose folder the test does not create.
    SetPoints({{0.2, 4.0, 1, true}, {0.4, 8.0, 2, true}});
    CMessageCatcher messages;
    const CFileSpec target = Spec("missing/t.ALS");
    EXPECT_FALSE(sample->ExportAlphaSTable(target));
    EXPECT_TRUE(messages.Saw(target.GetFullPath().ToUtf8()));
}

// ---- Reference kinds ------------------------------------------------------------------------------

TEST_F(SampleExportsTest, OpeningRegistersTheReferenceKindsOnce)
{
    EXPECT_EQ(sample->GetExportTypes(), (std::set<std::int32_t>{9, 10}));
    // Registering a second time must not add the kinds again: the count below stays at 2.
    sample->RegisterReferenceTypes();
    EXPECT_EQ(sample->GetReferenceFileTypes().size(), 2u);
}

// ---- Report tables ------------------------------------------------------------------------------

// What a page holds, item by item: "H:" and the text of a heading, "T:" and the title of a
// table (or "T" for an untitled one).
std::vector<std::string> PageItems(const CReportTypeData& page)
{
    // Items that are neither text nor table are passed over, so the list can be shorter than the
    // page.
    std::vector<std::string> items;
    for (const auto& node : page.GetItems()) {
        if (auto* text = dynamic_cast<CReportTextData*>(node.GetObject()))
            items.push_back("H:" + text->GetText().ToUtf8());
        else if (auto* table = dynamic_cast<CReportTableData*>(node.GetObject()))
            items.push_back(table->GetTitle().IsEmpty() ? "T" : "T:" + table->GetTitle().ToUtf8());
    }
    return items;
}

std::vector<std::string> Headings(const CReportTypeData& page)
{
    std::vector<std::string> headings;
    // Index 2 is the first character after "H:", so an item is dropped when its text begins with
    // eight spaces. Eight spaces further on do not matter, nor do table items, which lack the
    // "H:".
    for (const std::string& item : PageItems(page))
        if (item.rfind("H:", 0) == 0 && item.find("        ") != 2)  // not a report's line
            headings.push_back(item.substr(2));
    return headings;
}

// Expected headings are built from the same numbers as CStr takes, so the tests do not repeat the
// wording.
std::string Text(unsigned int id) { return CStr(id).ToUtf8(); }

// Four switches of the same type in a row are easily swapped: headings, log, sections, data. The
// flags not named here keep the value a new CExportOptions gives them, and kDataFirst is set
// separately by the test that needs it.
CExportOptions Switches(bool headings, bool log, bool sections, bool data)
{
    CExportOptions options;
    options.flags[CExportOptions::kHeadings] = headings;
    options.flags[CExportOptions::kSampleLog] = log;
    options.flags[CExportOptions::kSettingsSections] = sections;
    options.flags[CExportOptions::kDataSecond] = data;
    return options;
}

// The base constructor has already created the sample when this one runs. Both flags are on from
// the start, and a test that needs fewer calls SetOptionsFor again before it writes.
class SampleReportTablesTest : public SampleExportsTest {
protected:
    SampleReportTablesTest()
    {
        sample->SetOptionsFor(section_files::ProgramWithFlags({1036, 7183}));
        page = model.AddReportType(CStr(u"page"));
    }
    CReportModel model;
    // Handed out by the model above, which lives as long as the fixture; the tests write into it
    // but do not delete it.
    CReportTypeData* page = nullptr;
};

TEST_F(SampleReportTablesTest, SectionsInTheirOrderEachAfterItsHeading)
{
    // The data switch is off, so the seven headings are those of the settings and the log alone.
    // The whole list is compared, and an extra or misplaced heading fails as well.
    sample->WriteReportTables(model, *page, Switches(true, true, true, false), nullptr);
    EXPECT_EQ(Headings(*page), (std::vector<std::string>{Text(1821), Text(6961), Text(34250), Text(1835), Text(3240),
                                                         Text(1898), Text(3313)}));
}

TEST_F(SampleReportTablesTest, HeadingsOnlyWithTheHeadingsSwitch)
{
    sample->WriteReportTables(model, *page, Switches(false, true, true, false), nullptr);
    EXPECT_TRUE(Headings(*page).empty());
    // Without this check a page left wholly empty would pass too; the switch must drop the
    // headings and keep the content.
    EXPECT_FALSE(page->GetItems().IsEmpty());
}

TEST_F(SampleReportTablesTest, TheTubeNeedsFlag1036)
{
    // Replaces the options set by the fixture, leaving out 1036 alone, so a missing tube section
    // can be put down to that flag.
    sample->SetOptionsFor(section_files::ProgramWithFlags({7183}));
    sample->WriteReportTables(model, *page, Switches(true, false, true, false), nullptr);
    const std::vector<std::string> headings = Headings(*page);
    EXPECT_EQ(std::count(headings.begin(), headings.end(), Text(6961)), 0);
    EXPECT_EQ(headings.front(), Text(1821));
}

// The collected data in every state whose sample keeps points (1 complete, 2 under way,
// 4 entered, 128 cancelled or cut short) with a data switch on; its heading by the sample
// information's second setting, and one that says so for a run cancelled or cut short.
TEST_F(SampleReportTablesTest, CollectedDataInEveryStateThatKeepsPoints)
{
    struct SCase {
        std::uint16_t state;
        std::uint16_t setting;
        bool data;
        const char* heading;  // null: none
    };
    // States 8 and 64 give nothing even with the switch on, and state 2, which gives data in the
    // second case, gives nothing once the switch is off. Setting 1 changes the heading to "Entered
    // Data".
    const SCase cases[] = {{1, 0, true, "Collected Data"}, {2, 1, true, "Entered Data"}, {4, 0, true, "Collected Data"},
                           {128, 0, true, "Collected Data (Incomplete Analysis)"}, {8, 0, true, nullptr},      {64, 0, true, nullptr},
                           {2, 0, false, nullptr}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.state);
        sample->SetState(c.state);
        sample->GetSmpInfo()->m_collectedDataType = c.setting;
        // A new model for each case, as headings left from the case before would add to the count.
        CReportModel own;
        CReportTypeData* into = own.AddReportType(CStr(u"p"));
        // Log and sections are off, so any heading found belongs to the collected data.
        sample->WriteReportTables(own, *into, Switches(true, false, false, c.data), nullptr);
        const std::vector<std::string> headings = Headings(*into);
        if (c.heading == nullptr) {
            EXPECT_TRUE(headings.empty());
        } else {
            ASSERT_EQ(headings.size(), 1u);
            EXPECT_EQ(headings[0], c.heading);
            // The heading is itself one item, so more than one means that something was written
            // after it.
            EXPECT_GT(into->GetItems().GetCount(), 1u);  // the data's tables follow
        }
    }
}

// A run cancelled or cut short keeps its points, and the export writes them as it writes a
// complete run's: three points at p/p° 0.1, 0.2 and 0.3 (76, 152 and 228 mmHg of Po 760)
// with 10, 20 and 30 cm³ dosed into 1 g, so adsorbed, are the isotherm table's three rows.
TEST_F(SampleReportTablesTest, AnIncompleteRunsPointsAreExported)
{
    SetPoints({{0.1, 10.0, 5, true}, {0.2, 20.0, 6, true}, {0.3, 30.0, 7, true}});
    sample->SetState(CSampleBase::kIncompleteState);
    CExportOptions options = Switches(true, false, false, false);
    // The other data switch is off here, which shows that this one is enough to have the points
    // written.
    options.flags[CExportOptions::kDataFirst] = 1;
    sample->WriteReportTables(model, *page, options, nullptr);
    const std::vector<CReportTableData*> tables = table_read_back::Tables(*page);
    ASSERT_FALSE(tables.empty());
    const std::vector<std::vector<std::string>> columns = table_read_back::Columns(*tables.back());
    // With at least two columns the first and the last are different ones: relative pressure and
    // quantity adsorbed.
    ASSERT_GE(columns.size(), 2u);
    EXPECT_EQ(columns.front().size(), 3u);
    std::vector<double> relative;
    std::vector<double> adsorbed;
    // Cells are compared as numbers, so "0.1" and "0.100" are equal. Exact comparison works
    // because parsing the printed text gives the same double as the literal, whatever rounding
    // 76/760 had.
    for (const std::string& cell : columns.front())
        relative.push_back(std::stod(cell));
    for (const std::string& cell : columns.back())
        adsorbed.push_back(std::stod(cell));
    EXPECT_EQ(relative, (std::vector<double>{0.1, 0.2, 0.3}));
    EXPECT_EQ(adsorbed, (std::vector<double>{10.0, 20.0, 30.0}));
}

TEST_F(SampleReportTablesTest, DescriptionAddsNothingInState8AndTheDataInState1)
{
    // State 8 comes first because it must leave the page empty; the same page can then serve state
    // 1 without old headings in the result.
    sample->SetState(8);
    EXPECT_EQ(sample->WriteDescription(model, *page, nullptr), nullptr);
    EXPECT_TRUE(page->GetItems().IsEmpty());
    sample->SetState(1);
    EXPECT_NE(sample->WriteDescription(model, *page, nullptr), nullptr);
    EXPECT_EQ(Headings(*page), (std::vector<std::string>{Text(1917)}));
}

// The options report lists every section, the report options, and the thermal-transpiration
// table only for files of flag 7183 with the switch on.
TEST_F(SampleReportTablesTest, OptionsReportWithItsThermalTranspirationTable)
{
    struct SCase {
        bool flag;
        bool on;
        bool table;
    };
    // The table needs both the flag and the switch: each of the last two cases takes one of them
    // away.
    for (const SCase& c : {SCase{true, true, true}, SCase{true, false, false}, SCase{false, true, false}}) {
        // The vector type is spelled out on both sides because a conditional expression cannot
        // take bare brace lists.
        sample->SetOptionsFor(section_files::ProgramWithFlags(c.flag ? std::vector<std::int32_t>{7183}
                                                                     : std::vector<std::int32_t>{}));
        sample->GetReportOptions()->SetUseThermTransCorrection(c.on ? 1 : 0);
        CReportModel own;
        CReportTypeData* into = own.AddReportType(CStr(u"p"));
        sample->WriteOptionsReport(own, *into, nullptr);
        // The six headings are the same in all three cases, so neither the flag nor the switch may
        // change the sections.
        EXPECT_EQ(Headings(*into), (std::vector<std::string>{Text(1821), Text(6961), Text(34250), Text(1835),
                                                             Text(3240), Text(1898)}));
        const std::vector<std::string> items = PageItems(*into);
        // The thermal-transpiration table is looked for by its title among all items, since
        // Headings leaves tables out.
        EXPECT_EQ(std::count(items.begin(), items.end(), "T:" + Text(6972)), c.table ? 1 : 0);
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
