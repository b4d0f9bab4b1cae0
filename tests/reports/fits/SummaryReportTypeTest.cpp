// The summary report type: its answers to the report options, the chosen pressures, its
// options record byte for byte in every version, the item switches by report, the
// version-1 derivation and the old-format conversion.
#include "reports/fits/SummaryReportType.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "reports/fits/LegacySummaryFlags.h"
#include "reports/model/options/ReportOptionsSubset.h"
#include "reports/model/options/ReportPrototypes.h"
#include "reports/model/reporttypes/OldReportConverter.h"
#include "tests/support/LittleEndianBytes.h"

namespace VESTRA_TEST_FILE {

namespace {

using Bytes = CLittleEndianBytes;

// A test's body: version 2, the flags, the pressures, lower then upper limit, two texts.
Bytes& PassFailBody(Bytes& b, std::uint16_t on)
{
    // The fixed part takes 1 + 4 * 2 + 4 * 8 = 41 bytes. With the 7 bytes of each empty text a
    // body is 55 bytes long, the figure behind the offsets used in the tests below.
    b.U8(2).U16(on).U16(0).U16(0).U16(0).F64(0.3).F64(0.3).F64(0.0).F64(0.0).Text(u"").Text(u"");
    return b;
}

// A record of the version with every flag f, the pressures 0.7 (area), 0.6 and 0.5 and
// the tests on; fields newer than the version left out, as the Part's table says.
std::string Record(std::uint8_t version, std::uint16_t f, std::uint16_t reportFlag = 1)
{
    Bytes b;
    b.U8(version);
    if (version < 10)
        b.Text(u"").Text(u"").Zeros(8);  // the obsolete titles block
    b.U16(reportFlag);
    // Version 1 ends with the page switch, so f has no effect on such a record; the reader has to
    // get the items from the legacy flag tables.
    if (version <= 1)
        return b.Str();
    b.U16(f);
    // Newer fields were put in the middle of the record, not added at its end. From version 8 on
    // the area pressure directly follows its switch and moves everything behind it by 8 bytes.
    if (version >= 8)
        b.F64(0.7);
    for (int i = 0; i < 6; ++i)
        b.U16(f);
    b.U16(f).F64(0.6).U16(f).F64(0.5);
    for (int i = 0; i < 6; ++i)
        b.U16(f);
    if (version >= 3)
        b.U16(f).U16(f).U16(f);
    if (version >= 4)
        b.U16(f).U16(f);
    if (version >= 6)
        b.U16(f);
    for (int i = 0; i < 9; ++i)
        b.U16(f);
    // The tests are on with 1 whatever f is, so with f = 2 a test's switch can be told from the
    // other flags.
    if (version >= 5)
        for (int i = 0; i < 4; ++i)
            PassFailBody(b, 1);
    if (version >= 7)
        for (int i = 0; i < 6; ++i)
            b.U16(f);
    if (version >= 9)
        b.U16(f);
    return b.Str();
}

std::string Written(const CSummaryReportType& summary)
{
    std::ostringstream out;
    EXPECT_NE(summary.Write(out), 0);
    return out.str();
}

// The summary is read into as the caller prepared it. That matters for older versions, where some
// fields keep the value they had before the read.
bool ReadFrom(CSummaryReportType& summary, const std::string& bytes)
{
    std::istringstream in(bytes);
    return summary.Read(in) != 0;
}

// Every item flag and section flag, in item order then the six sections.
std::vector<std::uint16_t> Switches(const CSummaryReportType& s)
{
    // The result has 37 entries: items 0 to 30, then the sections as 31 to 36. ItemFlag gives a
    // null pointer outside the item range, so the loop must stop at kItemCount before it
    // dereferences.
    std::vector<std::uint16_t> flags;
    for (int item = 0; item < CSummaryReportType::kItemCount; ++item)
        flags.push_back(*s.ItemFlag(item));
    for (std::uint16_t f : {s.showFreundlich, s.showTemkin, s.showAlphaS, s.showDFTPoreSize, s.showDFTSurfaceEnergy,
                            s.showDFTDualModel})
        flags.push_back(f);
    return flags;
}

// The flags listed (item indices, sections from 31 on in the order above) on, the others off.
std::vector<std::uint16_t> OnlyOn(std::initializer_list<int> on)
{
    // Entry 36 is the dual-model switch. OnlyOn({0, 33}), for example, gives 37 entries with the
    // first item and alpha-s at 1.
    std::vector<std::uint16_t> flags(CSummaryReportType::kItemCount + 6, 0);
    for (int index : on)
        flags[static_cast<std::size_t>(index)] = 1;
    return flags;
}

void ClearLegacyTables()
{
    // Both flag tables live outside any summary and would carry over from one test to the next, so
    // a test that fills them clears them before and after.
    for (int i = 0; i < kLegacySummaryTypeCount; ++i) {
        SetLastReadSummaryFlag(static_cast<ELegacySummaryType>(i), 0);
        SetLegacySelectedFlag(static_cast<ELegacySummaryType>(i), 0);
    }
}

}  // namespace

TEST(SummaryReportType, AnswersWhatTheReportOptionsAsk)
{
    CSummaryReportType summary(nullptr, 0);
    EXPECT_EQ(summary.GetReportNumber(), 100);
    EXPECT_EQ(summary.GetBlockId(), 306);
    EXPECT_EQ(summary.GetName(), CStr(u"Summary Report"));
    EXPECT_EQ(summary.GetEditorTemplateId(), 5260u);
    EXPECT_TRUE(summary.HasPointExclusions());
    EXPECT_TRUE(summary.TakesPointExclusions());
    EXPECT_EQ(summary.GetTypeName(), CStr(u"SummaryReportType"));
    std::unique_ptr<CReportType> fresh(summary.CreateInstance(nullptr));
    EXPECT_EQ(fresh->GetReportNumber(), 100);
    const CReport& report = summary;
    EXPECT_EQ(report.GetPageCount(), 1);
    summary.reportFlag = 0;
    // Switching every item on must not bring the page back: the page count follows reportFlag
    // alone here, 1 page for 1 and none for 0.
    summary.SelectAll(1);
    EXPECT_EQ(report.GetPageCount(), 0);
}

TEST(SummaryReportType, ChosenPressuresByIndex)
{
    CSummaryReportType summary(nullptr, 0);
    EXPECT_EQ(summary.GetSinglePointPressure(0), 0.95);
    EXPECT_EQ(summary.GetSinglePointPressure(1), 0.95);
    EXPECT_EQ(summary.GetSinglePointPressure(2), 0.0);

    // Setting through the base class has to reach the summary's own pressure fields as well,
    // because each pressure is held both as a chosen value by index and as a named field. Index 0
    // is adsorption, 1 desorption and 2 the surface area.
    CPointReportType& lower = summary;
    lower.SetChosenPressure(0, 0.9);
    lower.SetChosenPressure(1, 0.8);
    lower.SetChosenPressure(2, 0.3);
    lower.SetChosenPressure(3, 0.5);   // refused
    lower.SetChosenPressure(-1, 0.5);  // refused
    EXPECT_EQ(summary.GetSinglePointPressure(0), 0.9);
    EXPECT_EQ(summary.GetSinglePointPressure(1), 0.8);
    EXPECT_EQ(summary.GetSinglePointPressure(2), 0.3);
    EXPECT_EQ(summary.GetSinglePointPressure(7), 0.9);  // any other index: the adsorption copy
    EXPECT_EQ(summary.singlePointAdsorptionPressure, 0.9);
    EXPECT_EQ(summary.singlePointDesorptionPressure, 0.8);
    EXPECT_EQ(summary.GetSinglePointOption(2), 0.3);
    EXPECT_FALSE(summary.SetSinglePointPressure(3, 0.5));

    // A new adsorptive puts only the area pressure back to 0, in both places it is held; the
    // desorption pressure keeps the 0.8 set above.
    summary.OnAdsorptiveChanged(CStr(u"Argon"));
    EXPECT_EQ(summary.GetSinglePointPressure(2), 0.0);
    EXPECT_EQ(summary.singlePointAreaPressure, 0.0);
    EXPECT_EQ(summary.GetSinglePointPressure(1), 0.8);
}

TEST(SummaryReportType, ResetSwitchesEverythingOnWithTheTestsOff)
{
    CSummaryReportType summary(nullptr, 0);
    EXPECT_EQ(summary.reportFlag, 1);
    EXPECT_EQ(Switches(summary), std::vector<std::uint16_t>(37, 1));
    EXPECT_EQ(summary.singlePointAreaPressure, 0.0);
    EXPECT_EQ(summary.singlePointAdsorptionPressure, 0.95);
    EXPECT_EQ(summary.singlePointDesorptionPressure, 0.95);
    for (const CSummaryPassFail& test : summary.passFail)
        EXPECT_EQ(test.testOn, 0);
    // Valid items are 0 to 30. Index 31 is the first section in the lists of this test file, but
    // not an item, so it gives null just as -1 does.
    EXPECT_EQ(summary.ItemFlag(31), nullptr);
    EXPECT_EQ(summary.ItemFlag(-1), nullptr);
}

TEST(SummaryReportType, DefaultRecordIs321BytesInTheStoredOrder)
{
    Bytes expected;
    expected.U8(10).U16(1).U16(1).F64(0.0);
    for (int i = 0; i < 6; ++i)
        expected.U16(1);
    expected.U16(1).F64(0.95).U16(1).F64(0.95);
    // These 21 flags bring the record from 45 to 87 bytes, where the tests start. Four bodies of
    // 55 bytes reach 307, and the last seven flags end at 321.
    for (int i = 0; i < 6 + 3 + 2 + 1 + 9; ++i)
        expected.U16(1);
    for (int i = 0; i < 4; ++i)
        PassFailBody(expected, 0);
    for (int i = 0; i < 6 + 1; ++i)
        expected.U16(1);
    ASSERT_EQ(expected.Size(), 321u);

    CSummaryReportType summary(nullptr, 0);
    EXPECT_EQ(summary.GetStoredSize(), 321u);
    EXPECT_EQ(Written(summary), expected.Str());
}

TEST(SummaryReportType, EachFieldHasItsPlaceInTheRecord)
{
    CSummaryReportType summary(nullptr, 0);
    // With all other flags at 0, a flag set to 1 shows at its own offset and a shifted field would
    // be noticed.
    summary.SelectAll(0);
    summary.showDFTDualModel = 1;  // the last two bytes
    summary.showMPLength = 1;      // just ahead of the tests
    summary.showSinglePointDesorptionVolume = 1;
    summary.SetSinglePointPressure(CSummaryReportType::DesorptionVolume, 0.5);
    const std::string bytes = Written(summary);
    ASSERT_EQ(bytes.size(), 321u);
    // The length is given because a string made from the bare literal would end at the zero byte.
    EXPECT_EQ(bytes.substr(319), std::string("\x01\x00", 2));
    EXPECT_EQ(bytes.substr(85, 2), std::string("\x01\x00", 2));
    // The desorption switch is at 35: 25 bytes up to the adsorption switch, 2 for that switch and
    // 8 for its pressure. Its own pressure follows at 37.
    EXPECT_EQ(bytes.substr(35, 2), std::string("\x01\x00", 2));
    Bytes half;
    half.F64(0.5);
    EXPECT_EQ(bytes.substr(37, 8), half.Str());

    // The new summary starts with every switch at 1, so the zeros compared below can only come
    // from the record.
    CSummaryReportType back(nullptr, 0);
    ASSERT_TRUE(ReadFrom(back, bytes));
    EXPECT_EQ(Switches(back), Switches(summary));
    EXPECT_EQ(back.GetSinglePointPressure(1), 0.5);
}

// Versions 2 to 9 read into a new summary: the fields the version holds (all 2 here),
// the fill value of a newer field, or the reset value where a field has none.
TEST(SummaryReportType, OlderVersionsFillOrKeepTheFieldsTheyLack)
{
    struct SCase {
        std::uint8_t version;
        std::uint16_t fits, dft, nano, tests, dh, dual;
        double areaPressure;
    };
    // A 2 was read from the record, a 1 in fits or dft is the reset value kept, and a 0 in nano,
    // dh or dual is the fill value. Version 2 thus leaves fits and dft at 1 but puts nano, dh and
    // dual to 0, although they were 1 before the read.
    const SCase cases[] = {
        {2, 1, 1, 0, 0, 0, 0, 0.0}, {3, 2, 1, 0, 0, 0, 0, 0.0}, {4, 2, 2, 0, 0, 0, 0, 0.0},
        {5, 2, 2, 0, 1, 0, 0, 0.0}, {6, 2, 2, 2, 1, 0, 0, 0.0}, {7, 2, 2, 2, 1, 2, 0, 0.0},
        {8, 2, 2, 2, 1, 2, 0, 0.7}, {9, 2, 2, 2, 1, 2, 2, 0.7},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << int(c.version));
        CSummaryReportType s(nullptr, 0);
        // The flags are 2 because neither the reset value 1 nor the fill value 0 could then pass
        // for a flag that was read.
        ASSERT_TRUE(ReadFrom(s, Record(c.version, 2)));
        EXPECT_EQ(s.showBETArea, 2);
        EXPECT_EQ(s.showMPLength, 2);
        EXPECT_EQ(s.showBJHDesorptionPoreWidth, 2);
        EXPECT_EQ(s.showFreundlich, c.fits);
        EXPECT_EQ(s.showAlphaS, c.fits);
        EXPECT_EQ(s.showDFTPoreSize, c.dft);
        EXPECT_EQ(s.showDFTSurfaceEnergy, c.dft);
        EXPECT_EQ(s.showNanoparticleSize, c.nano);
        EXPECT_EQ(s.passFail[3].testOn, c.tests);
        EXPECT_EQ(s.showDHAdsorptionArea, c.dh);
        EXPECT_EQ(s.showDHDesorptionPoreWidth, c.dh);
        EXPECT_EQ(s.showDFTDualModel, c.dual);
        EXPECT_EQ(s.singlePointAreaPressure, c.areaPressure);
        EXPECT_EQ(s.GetSinglePointPressure(2), c.areaPressure);
        EXPECT_EQ(s.GetSinglePointPressure(0), 0.6);
        EXPECT_EQ(s.GetSinglePointPressure(1), 0.5);
    }
}

TEST(SummaryReportType, BeforeVersion8TheAreaPressureFollowsItsSwitch)
{
    CSummaryReportType s(nullptr, 0);
    // Version 7 stores no area pressure, so the reader derives it from the area switch: 0.3 when
    // the switch is 0, as here, and 0.0 when it is on, as in the table above with 2.
    ASSERT_TRUE(ReadFrom(s, Record(7, 0)));
    EXPECT_EQ(s.singlePointAreaPressure, 0.3);
    EXPECT_EQ(s.GetSinglePointPressure(2), 0.3);
    EXPECT_EQ(s.showDFTDualModel, 0);
}

TEST(SummaryReportType, RefusedAndCutRecordsGiveTheDefaults)
{
    // Page switch 7 and flags of 2 differ from the defaults, so anything kept from a refused
    // record would show.
    const std::string whole = Record(10, 2, 7);
    ASSERT_EQ(whole.size(), 321u);
    // Version 0 and version 11 lie just outside the range 1 to 10. The cuts fall in the flags
    // after the pressures (50), in the first text of the first test (130) and one byte before the
    // end (320).
    std::vector<std::string> bad{std::string(1, '\0') + whole.substr(1), std::string(1, '\x0B') + whole.substr(1),
                                 whole.substr(0, 50), whole.substr(0, 130) /* inside the first test */,
                                 whole.substr(0, 320)};
    for (const std::string& bytes : bad) {
        CSummaryReportType s(nullptr, 0);
        // The summary is moved away from its defaults first, so the checks show that a failed read
        // resets it and does not merely leave it alone.
        s.SelectAll(0);
        s.reportFlag = 3;
        s.passFail[0].testOn = 1;
        EXPECT_FALSE(ReadFrom(s, bytes)) << bytes.size();
        EXPECT_EQ(s.reportFlag, 1);
        EXPECT_EQ(Switches(s), std::vector<std::uint16_t>(37, 1));
        EXPECT_EQ(s.passFail[0].testOn, 0);
    }
}

TEST(SummaryReportType, ItemsOfEachReportNumber)
{
    struct SCase {
        std::uint16_t number;
        std::vector<std::uint16_t> on;
    };
    // Sections from 31: Freundlich, Temkin, alpha-s, DFT pore size, DFT surface energy.
    const std::vector<SCase> cases{
        {103, OnlyOn({0, 1})},          {104, OnlyOn({2})},           {105, OnlyOn({3, 4, 9})},
        {106, OnlyOn({5, 10, 13})},     {107, OnlyOn({6, 11, 14})},   {108, OnlyOn({23, 24})},
        {109, OnlyOn({16, 17, 18, 19})}, {110, OnlyOn({20, 21, 22})}, {113, OnlyOn({31})},
        {114, OnlyOn({32})},            {116, OnlyOn({33})},          {118, OnlyOn({34})},
        {119, OnlyOn({35})},            {120, OnlyOn({25, 27, 29})},  {121, OnlyOn({26, 28, 30})},
        {100, OnlyOn({})},              {102, OnlyOn({})},            {111, OnlyOn({})},
        {112, OnlyOn({})},              {115, OnlyOn({})},            {117, OnlyOn({})},
        {125, OnlyOn({})},
    };
    for (const SCase& c : cases) {
        CSummaryReportType s(nullptr, 0);
        // A new summary has everything on, so it is cleared first; otherwise the items chosen by
        // the number could not be seen.
        s.SelectAll(0);
        s.SelectItemsOfReport(c.number);
        EXPECT_EQ(Switches(s), c.on) << c.number;
    }
}

TEST(SummaryReportType, SelectAllLeavesThePageSwitchPressuresAndTests)
{
    CSummaryReportType s(nullptr, 0);
    s.SetSinglePointPressure(2, 0.2);
    s.passFail[1].testOn = 1;
    // Only the 37 switches are changed. The page switch, the pressures and the tests' own switches
    // are set up differently from 0 beforehand, to show that they are left as they were.
    s.SelectAll(0);
    EXPECT_EQ(Switches(s), OnlyOn({}));
    EXPECT_EQ(s.reportFlag, 1);
    EXPECT_EQ(s.singlePointAreaPressure, 0.2);
    EXPECT_EQ(s.singlePointAdsorptionPressure, 0.95);
    EXPECT_EQ(s.passFail[1].testOn, 1);
}

TEST(SummaryReportType, SinglePointSwitchesByIndex)
{
    // The pressure index is not the item index: 0 switches item 7, 1 switches item 8 and 2
    // switches item 0. Indices outside 0 to 2 change nothing.
    const std::pair<int, std::vector<std::uint16_t>> cases[] = {
        {0, OnlyOn({7})}, {1, OnlyOn({8})}, {2, OnlyOn({0})}, {3, OnlyOn({})}, {-1, OnlyOn({})}};
    for (const auto& [which, on] : cases) {
        CSummaryReportType s(nullptr, 0);
        s.SelectAll(0);
        s.SetSinglePointFlag(which, 1);
        EXPECT_EQ(Switches(s), on) << which;
    }
}

TEST(SummaryReportType, Version1TakesTheItemsOfTheTypesWithBothLegacyFlags)
{
    ClearLegacyTables();
    // BET read last with its summary flag and marked; t-plot marked only; BJH desorption
    // read with its flag but not marked; MP both.
    SetLastReadSummaryFlag(ELegacySummaryType::BET, 1);
    SetLegacySelectedFlag(ELegacySummaryType::BET, 1);
    SetLegacySelectedFlag(ELegacySummaryType::TPlot, 1);
    SetLastReadSummaryFlag(ELegacySummaryType::BJHDesorption, 1);
    // The 4 shows that a nonzero legacy flag counts as on and is not copied: the MP items 20 to 22
    // come out as 1.
    SetLastReadSummaryFlag(ELegacySummaryType::MP, 4);
    SetLegacySelectedFlag(ELegacySummaryType::MP, 1);

    CSummaryReportType s(nullptr, 0);
    // Zeros and a pressure of 0.5 are put in before the read because version 1, unlike version 2
    // and later, does not keep old values: items that are not derived return to 1 and the pressure
    // to 0.95.
    s.SelectAll(0);
    s.SetSinglePointPressure(0, 0.5);
    // The tables must be filled before this call, since the read combines them. They are cleared
    // straight after it, ahead of the checks.
    ASSERT_TRUE(ReadFrom(s, Record(1, 0, 5)));
    ClearLegacyTables();
    EXPECT_EQ(s.reportFlag, 5);
    // Everything not derived holds its default.
    EXPECT_EQ(Switches(s), [] {
        std::vector<std::uint16_t> on(37, 1);
        // One flag alone is not enough: the t-plot was only marked, so 3, 4 and 9 are off, and BJH
        // desorption was only read, so 6, 11 and 14 are off. The BET and MP items are missing from
        // this list because both of their flags were set.
        for (int item : {2, 3, 4, 9, 5, 10, 13, 6, 11, 14, 23, 24, 18, 19, 16, 17})
            on[static_cast<std::size_t>(item)] = 0;
        return on;
    }());
    EXPECT_EQ(s.singlePointAdsorptionPressure, 0.95);
    EXPECT_EQ(s.GetSinglePointPressure(0), 0.95);
}

TEST(SummaryReportType, OldFormatConversion)
{
    struct SCase {
        std::vector<std::pair<std::size_t, std::uint8_t>> bytes;
        std::vector<int> on;  // item indices set by the bytes
    };
    // Byte 8334 picks one of two items, 1 for item 7 and 2 for item 8. Byte 8372 picks the BJH
    // branch, 1 for items 5, 10 and 13 and 2 for 6, 11 and 14, but counts only when byte 8349 is
    // set; the last case has it at 0 and gets nothing.
    const std::vector<SCase> cases{
        {{}, {}},
        {{{8334, 2}}, {8}},
        {{{8334, 1}}, {7}},
        {{{8298, 1}, {8296, 1}, {8297, 3}}, {0, 1, 2}},
        {{{8299, 1}}, {3, 4, 9}},
        {{{8349, 1}, {8372, 1}}, {5, 10, 13}},
        {{{8349, 1}, {8372, 2}}, {6, 11, 14}},
        {{{8349, 0}, {8372, 3}}, {}},
    };
    for (const SCase& c : cases) {
        std::vector<std::uint8_t> record(19604, 0);
        for (const auto& [at, value] : c.bytes)
            record[at] = value;
        CSummaryReportType s(nullptr, 0);
        std::unique_ptr<COldReportConverter> converter = s.CreateOldConverter();
        ASSERT_NE(converter, nullptr);
        converter->ConvertFormat1(record);
        // Of the 37 switches, 14 items follow the bytes and 15 are cleared whatever the bytes
        // hold. The other eight, items 12 and 25 to 30 and the dual-model switch, keep their reset
        // value 1.
        std::vector<std::uint16_t> expected(37, 1);
        // The bytes' items, and the fifteen flags the converter clears.
        for (int item : {0, 1, 2, 3, 4, 9, 5, 10, 13, 6, 11, 14, 7, 8, 15, 23, 24, 18, 19, 16, 17, 20, 21, 22})
            expected[static_cast<std::size_t>(item)] = 0;
        for (int index : {31, 32, 33, 34, 35})
            expected[static_cast<std::size_t>(index)] = 0;
        // This comes last because the items set by the bytes are also among those just put to 0.
        for (int item : c.on)
            expected[static_cast<std::size_t>(item)] = 1;
        EXPECT_EQ(Switches(s), expected) << c.bytes.size();
        EXPECT_EQ(s.reportFlag, 1);
        EXPECT_EQ(s.singlePointAdsorptionPressure, 0.95);
    }
}

TEST(SummaryReportType, AShortOldRecordOnlyClearsTheFifteenFlags)
{
    CSummaryReportType s(nullptr, 0);
    std::unique_ptr<COldReportConverter> converter = s.CreateOldConverter();
    // A record of 8372 bytes ends at offset 8371, one short of the highest byte used in the
    // conversion cases. The bytes are then not used, but the fifteen flags are cleared all the
    // same.
    converter->ConvertFormat1(std::vector<std::uint8_t>(8372, 1));
    EXPECT_EQ(s.showBETArea, 1);
    EXPECT_EQ(s.showFreundlich, 0);
    EXPECT_EQ(s.showMPLength, 0);
    EXPECT_EQ(s.showAveragePoreWidth, 1);
    EXPECT_EQ(s.showDHAdsorptionArea, 1);
    EXPECT_EQ(s.showDFTDualModel, 1);
}

TEST(SummaryReportType, ARegisteredSummaryIsInEverySamplesReportList)
{
    // The report list makes each sample's own report types through CreateInstance; a
    // summary that answered only another creation virtual would be left out.
    CReportOptionsSubset prototypeOwner(static_cast<Hub*>(nullptr), {});
    CSummaryReportType prototype(&prototypeOwner, 0);
    ClearReportPrototypes(kSampleDocumentType);
    RegisterReportPrototype(kSampleDocumentType, &prototype);
    // The makers are asked for while the prototype is registered. The section then holds its own
    // summary, a different object from the prototype and with the section as its parent.
    CReportOptionsSubset section(static_cast<Hub*>(nullptr), ReportPrototypeMakers(kSampleDocumentType));
    ClearReportPrototypes(kSampleDocumentType);
    ASSERT_EQ(section.GetReportList().GetCount(), 1);
    EXPECT_EQ(section.GetReportList().GetAt(0)->GetReportNumber(), 100);
    EXPECT_NE(section.GetReportList().GetAt(0), &prototype);
    EXPECT_EQ(section.GetReportList().GetAt(0)->GetParent(), &section);
}

// A field the older record lacks and that has no fill value keeps what the summary held
// before the read, also when that is not the reset value; fields with a fill value take it.
TEST(SummaryReportType, OlderVersionsKeepWhatTheSummaryHeldWhereNoFillValueIsGiven)
{
    // With the switches cleared first, versions 2 and 3 leave the DFT pore size at 0, where a new
    // summary kept 1. Version 4 stores the field, so its 2 is read.
    const std::pair<std::uint8_t, std::uint16_t> cases[] = {{2, 0}, {3, 0}, {4, 2}};  // version, DFT pore size
    for (const auto& [version, dft] : cases) {
        CSummaryReportType s(nullptr, 0);
        s.SelectAll(0);
        s.passFail[0].testOn = 1;
        ASSERT_TRUE(ReadFrom(s, Record(version, 2))) << int(version);
        EXPECT_EQ(s.showFreundlich, version >= 3 ? 2 : 0) << int(version);
        EXPECT_EQ(s.showDFTPoreSize, dft) << int(version);
        EXPECT_EQ(s.passFail[0].testOn, 0) << int(version);  // reset: the fill
        // This 0 would also be there if the field were kept; the table test above, which starts
        // from 1, is the one that shows the fill.
        EXPECT_EQ(s.showNanoparticleSize, 0);
        EXPECT_EQ(s.showBETArea, 2);
    }
}

// A record cut inside the messages of its last test, and a version-5 record whose tests
// are the older 201-byte form cut inside the second, give the defaults.
TEST(SummaryReportType, ARecordCutInsideATestGivesTheDefaults)
{
    const std::string whole = Record(10, 0);
    Bytes oldTests;
    oldTests.U8(5).Text(u"").Text(u"").Zeros(8).U16(0).U16(0);
    for (int i = 0; i < 6; ++i)
        oldTests.U16(0);
    oldTests.U16(0).F64(0.6).U16(0).F64(0.5);
    for (int i = 0; i < 6 + 3 + 2 + 9; ++i)
        oldTests.U16(0);
    // The old body has two fixed texts of 80 bytes: 1 + 8 + 32 + 160 = 201. Taking 100 bytes off
    // the end leaves the first test whole and 101 bytes of the second.
    for (int i = 0; i < 2; ++i)
        oldTests.U8(1).U16(1).U16(7).U16(1).U16(1).F64(0.3).F64(0.3).F64(1.0).F64(2.0).Ansi("hi", 80).Ansi("lo", 80);
    const std::string cutOld = oldTests.Str().substr(0, oldTests.Size() - 100);
    // The tests of the version-10 record end at 307, so a cut at 304 takes the last 3 bytes of the
    // last message.
    for (const std::string& bytes : {whole.substr(0, 318 - 14), cutOld}) {
        CSummaryReportType s(nullptr, 0);
        s.SelectAll(0);
        EXPECT_FALSE(ReadFrom(s, bytes)) << bytes.size();
        EXPECT_EQ(Switches(s), std::vector<std::uint16_t>(37, 1));
        // In the old record the first test was complete and switched on, so a 0 here shows that
        // tests already read are dropped when a later one fails.
        EXPECT_EQ(s.passFail[0].testOn, 0);
        EXPECT_EQ(s.passFail[0].item, CSummaryPassFail::SinglePointSurfaceArea);
    }
}

}  // namespace VESTRA_TEST_FILE
