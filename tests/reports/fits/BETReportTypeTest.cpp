// The BET report type's options: defaults and the stored record of every version.
#include "reports/fits/BETReportType.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "reports/fits/LegacySummaryFlags.h"
#include "tests/reports/fits/BETRecordBytes.h"

namespace VESTRA_TEST_FILE {

namespace {

// The last-read summary flag is program-wide: each test leaves it as it found it (0).
class BETReportType : public testing::Test {
protected:
    void TearDown() override { SetLastReadSummaryFlag(ELegacySummaryType::BET, 0); }

    // A type whose options all differ from what any record below holds.
    static void Disturb(CBETReportType& bet)
    {
        bet.SetUseTable(1);
        // The table is emptied first so that exactly ten rows remain, from 0.01 to 0.10. The
        // defaults have five, so the row count alone shows whether a read replaced the table.
        bet.GetReportTable().SetSize(0);
        for (int i = 0; i < 10; ++i)
            bet.GetReportTable().InsertRow(CPressureData(0.0, 0.01 * (i + 1)));
        bet.SetFitBounds(0.11, 0.22);
        bet.GetPressureRange()->Set(0.3, 0.6, 1);
    }
};

// The check inside is an EXPECT because an ASSERT returns without a value and does not compile in
// a function that returns a string.
std::string Written(const CBETReportType& bet)
{
    std::ostringstream out;
    EXPECT_TRUE(bet.Write(out));
    return out.str();
}

}  // namespace

TEST_F(BETReportType, DefaultRecordIs535BytesGraphFlagsBeforePageFlags)
{
    CBETReportType bet(nullptr, 0);
    // Starting from changed options proves that SetDefaults resets them, and does not merely find
    // the constructor's values in place.
    Disturb(bet);
    bet.SetDefaults();
    CBETRecordBytes expected;
    expected.U8(7);
    // Six graph flags come first, then the four page flags, two bytes for each flag. Swapping the
    // groups would keep the record's size but change its meaning, so the bytes themselves are
    // compared.
    for (std::uint16_t flag : {1, 1, 0, 0, 1, 1})
        expected.U16(flag);
    for (std::uint16_t flag : {1, 1, 0, 1})
        expected.U16(flag);
    expected.Point(0, 0).Point(1, 99.999999).Point(0, 0).Point(1, 9999.9999);
    const std::size_t tableAt = expected.Size();
    expected.DefaultTable();
    EXPECT_EQ(expected.Size() - tableAt, 405u);
    // Use-table is not a default: the 1 set before stays.
    expected.Range(0.05, 0.30).F64(0.05).F64(0.30).U16(1);

    // The size adds up as 1 for the version, 12 and 8 for the flags, 72 for four points, 405 for
    // the table, 19 for the range, 16 for the fit bounds and 2 for use-table: 535.
    EXPECT_EQ(bet.GetStoredSize(), 535u);
    EXPECT_EQ(expected.Size(), 535u);
    EXPECT_EQ(Written(bet), expected.Str());
    EXPECT_EQ(bet.GetReportTable().GetCount(), 5);
}

TEST_F(BETReportType, FitBoundsGoThroughTheRelativePressureSetter)
{
    CBETReportType bet(nullptr, 0);
    // A value shown as 1 at nine decimals is held to 1; one shown outside is kept.
    bet.SetFitBounds(0.05, 1.0000000001);
    // The excess of 1e-10 is less than half a unit in the ninth decimal, so the value shows as
    // 1.000000000 and is stored as exactly 1.
    EXPECT_EQ(bet.GetFitUpper(), 1.0);
    bet.SetFitBounds(-0.5, 1.5);
    EXPECT_EQ(bet.GetFitLower(), -0.5);
    EXPECT_EQ(bet.GetFitUpper(), 1.5);
}

// What each older version gives; the head of every record is CBETRecordBytes::Head.
struct SVersionCase {
    const char* name;
    std::string bytes;
    int tableRows;  // 10: the table as it was
    double rangeMin, rangeMax;
    double fitLower, fitUpper;
    // Disturb sets 1, and versions 1 to 4 expect 1 again: their records lack the field and the
    // read leaves the option alone. Versions 5 to 7 store 0 to show that it is read.
    std::uint16_t useTable;
};

TEST_F(BETReportType, OlderVersionsFillWhatTheyLack)
{
    using B = CBETRecordBytes;
    // Versions 1 to 4 end after the head, and both ranges then become 0 to 1, neither the
    // disturbed values nor the defaults of 0.05 to 0.30. Version 5 keeps the fit bounds in a
    // second range record, while 6 and 7 keep two plain doubles.
    const std::vector<SVersionCase> cases{
        {"v1: the table as it was", B::Head(1).Str(), 10, 0.0, 1.0, 0.0, 1.0, 1},
        {"v2", B::Head(2).Str(), 5, 0.0, 1.0, 0.0, 1.0, 1},
        {"v3", B::Head(3).Str(), 5, 0.0, 1.0, 0.0, 1.0, 1},
        {"v4", B::Head(4).Str(), 5, 0.0, 1.0, 0.0, 1.0, 1},
        {"v5: fit range from a range record", B::Head(5).Range(0.02, 0.4).Range(0.07, 0.25).U16(0).Str(), 5, 0.02,
         0.4, 0.07, 0.25, 0},
        {"v6: two doubles", B::Head(6).Range(0.02, 0.4).F64(0.1).F64(0.2).U16(0).Str(), 5, 0.02, 0.4, 0.1, 0.2, 0},
        {"v7", B::Head(7).Range(0.02, 0.4).F64(0.1).F64(0.2).U16(0).Str(), 5, 0.02, 0.4, 0.1, 0.2, 0},
    };
    for (const SVersionCase& c : cases) {
        SCOPED_TRACE(c.name);
        CBETReportType bet(nullptr, 0);
        Disturb(bet);
        std::istringstream in(c.bytes);
        ASSERT_TRUE(bet.Read(in));
        // Reaching the end shows that the read took exactly the bytes of its version. One byte too
        // few or too many would shift whatever follows the record in a sample file.
        EXPECT_EQ(in.peek(), std::char_traits<char>::eof());
        const int version = static_cast<unsigned char>(c.bytes[0]);
        const bool four = version >= 4;
        // Graph flags 0, 1, 0 (then 1, 0, 1 from version 4; else 0, 1, 1).
        EXPECT_EQ(bet.GetGraphFlag(CBETReportType::AutoX), 0);
        EXPECT_EQ(bet.GetGraphFlag(CBETReportType::AutoY), 1);
        EXPECT_EQ(bet.GetGraphFlag(CBETReportType::Overlay), 0);
        EXPECT_EQ(bet.GetGraphFlag(CBETReportType::Overlay2), four ? 1 : 0);
        EXPECT_EQ(bet.GetGraphFlag(CBETReportType::AutoX2), four ? 0 : 1);
        EXPECT_EQ(bet.GetGraphFlag(CBETReportType::AutoY2), 1);
        // Below 4 the stored third page flag is dropped: no isotherm page.
        EXPECT_EQ(bet.GetPageFlag(CBETReportType::Table), 1);
        EXPECT_EQ(bet.GetPageFlag(CBETReportType::BETPlot), 1);
        EXPECT_EQ(bet.GetPageFlag(CBETReportType::IsothermPlot), four ? 1 : 0);
        EXPECT_EQ(bet.GetPageFlag(CBETReportType::SummaryItem), 1);
        EXPECT_EQ(GetLastReadSummaryFlag(ELegacySummaryType::BET), 1);
        EXPECT_EQ(bet.GetScalePoint(CBETReportType::Max).Y(), 50.0);
        EXPECT_EQ(bet.GetScalePoint(CBETReportType::Min2).X(), 0.0);
        EXPECT_EQ(bet.GetScalePoint(CBETReportType::Max2).X(), 1.0);
        // Below version 4 this maximum is not taken from the record and has the default 9999.9999.
        EXPECT_EQ(bet.GetScalePoint(CBETReportType::Max2).Y(), four ? 900.0 : 9999.9999);
        EXPECT_EQ(bet.GetReportTable().GetCount(), c.tableRows);
        EXPECT_EQ(bet.GetPressureRange()->GetMin(), c.rangeMin);
        EXPECT_EQ(bet.GetPressureRange()->GetMax(), c.rangeMax);
        EXPECT_EQ(bet.GetFitLower(), c.fitLower);
        EXPECT_EQ(bet.GetFitUpper(), c.fitUpper);
        EXPECT_EQ(bet.GetUseTable(), c.useTable);
        // The flag outlives the report type, so it is put back here; otherwise the next case could
        // pass on a 1 left by this one.
        SetLastReadSummaryFlag(ELegacySummaryType::BET, 0);
    }
}

// Records that do not read: the defaults with exactly five rows; the summary flag keeps
// what the body had set before it failed (untouched when no body was read).
struct SRefusedCase {
    const char* name;
    std::string bytes;
    std::uint16_t summaryFlag;
};

TEST_F(BETReportType, RefusedOrCutRecordsGiveTheDefaults)
{
    using B = CBETRecordBytes;
    const std::string v7 = B::Head(7).Range(0.02, 0.4).F64(0.1).F64(0.2).U16(0).Str();
    std::string badTable = v7;
    // The table starts after the version byte, six graph flags, four page flags and four points of
    // 18 bytes: 1 + 12 + 8 + 72 = 93. The range record follows 405 bytes later, at 498. A new
    // field in the head moves both offsets.
    const std::size_t tableAt = 1 + 12 + 8 + 4 * 18;
    badTable[tableAt] = '\x7F';
    std::string badRange = v7;
    badRange[tableAt + 405] = '\x7F';
    // The bad range is written field by field, with a wrong first byte where Range would put a
    // valid one. Its last U16 belongs to the range and the U16(0) after it is use-table.
    const std::string badFitRange = B::Head(5).Range(0.02, 0.4).U8(0x7F).F64(0.07).F64(0.25).U16(1).U16(0).Str();
    // The flag turns 1 once the page flags have been read. Five bytes hold the version and two
    // graph flags, so it stays 0; a cut 100 bytes into the table comes later and leaves 1. Taking
    // 6 bytes off the end removes use-table and half of the upper fit bound.
    const std::vector<SRefusedCase> cases{
        {"version 0", std::string(1, '\0') + v7.substr(1), 0},
        {"version 8", std::string(1, '\x08') + v7.substr(1), 0},
        {"cut in the flags", v7.substr(0, 5), 0},
        {"cut in the table", v7.substr(0, tableAt + 100), 1},
        {"cut in the fit bounds", v7.substr(0, v7.size() - 6), 1},
        {"refused table", badTable, 1},
        {"refused range", badRange, 1},
        {"refused fit range of version 5", badFitRange, 1},
    };
    for (const SRefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        CBETReportType bet(nullptr, 0);
        Disturb(bet);
        SetLastReadSummaryFlag(ELegacySummaryType::BET, 0);
        std::istringstream in(c.bytes);
        EXPECT_FALSE(bet.Read(in));
        EXPECT_EQ(bet.GetReportTable().GetCount(), 5);
        // The fifth row is the last default row, so this also shows that the ten disturbed rows
        // were replaced and not added to.
        EXPECT_EQ(*bet.GetReportTable().GetRow(4).GetColumn(NPressureData::relativePressure), 0.35);
        EXPECT_EQ(bet.GetFitLower(), 0.05);
        EXPECT_EQ(bet.GetFitUpper(), 0.30);
        EXPECT_EQ(bet.GetPressureRange()->GetMin(), 0.05);
        // The record's head holds 0 for this flag and 1 for the isotherm page, the opposite of the
        // defaults. The two checks therefore prove that values read before the failure are thrown
        // away.
        EXPECT_EQ(bet.GetGraphFlag(CBETReportType::AutoX), 1);
        EXPECT_EQ(bet.GetPageFlag(CBETReportType::IsothermPlot), 0);
        EXPECT_EQ(GetLastReadSummaryFlag(ELegacySummaryType::BET), c.summaryFlag);
    }
}

TEST_F(BETReportType, SummaryFlagOfTheRecordReadLastIsPublished)
{
    std::string off = CBETRecordBytes::Head(7).Range(0.05, 0.3).F64(0.05).F64(0.3).U16(0).Str();
    // Offset 19 is the low byte of the fourth page flag; its high byte is already 0, so clearing
    // this one turns the flag off.
    off[1 + 12 + 6] = 0;  // SummaryItem, the fourth page flag
    CBETReportType bet(nullptr, 0);
    // The flag starts at 1 so that the 0 expected below has to come from the read.
    SetLastReadSummaryFlag(ELegacySummaryType::BET, 1);
    std::istringstream in(off);
    ASSERT_TRUE(bet.Read(in));
    EXPECT_EQ(GetLastReadSummaryFlag(ELegacySummaryType::BET), 0);
    // The defaults turn the type's own summary page on, yet the program-wide flag stays 0: reading
    // publishes it, setting defaults does not.
    bet.SetDefaults();
    EXPECT_EQ(GetLastReadSummaryFlag(ELegacySummaryType::BET), 0);
    // Before the next file's types are read, the flag goes back to 0.
    SetLastReadSummaryFlag(ELegacySummaryType::BET, 1);
    bet.ForgetReadSummaryFlag();
    EXPECT_EQ(GetLastReadSummaryFlag(ELegacySummaryType::BET), 0);
    bet.SetLegacySelected(true);
    EXPECT_EQ(GetLegacySelectedFlag(ELegacySummaryType::BET), 1);
    bet.SetLegacySelected(false);
    EXPECT_EQ(GetLegacySelectedFlag(ELegacySummaryType::BET), 0);
}

}  // namespace VESTRA_TEST_FILE
