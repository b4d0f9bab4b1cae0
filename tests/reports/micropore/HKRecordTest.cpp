// The Horvath-Kawazoe options record: the version-6 defaults byte for byte with the
// offsets of its fields, the older versions as a table of cases (the layouts of 0 and
// 1 included), the records that give the defaults, and the conversion of the legacy
// report block.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "reports/fits/LegacySummaryFlags.h"
#include "reports/micropore/HKReportType.h"
#include "reports/micropore/OldHKReportConverter.h"
#include "tests/reports/framework/ReportRecordBytes.h"

namespace VESTRA_TEST_FILE {

namespace {

// Builds expected record images field by field, so the tests need not lean on the report's own
// writer. The class hands itself to its base template, which lets the base's writers return
// CHKRecordBytes& and a chain mix them freely with Plot, Columns and Fields. Calls append in
// order, so a chain must follow the stored layout exactly; an extra or missing call shifts all
// that comes after it.
class CHKRecordBytes : public TReportRecordBytes<CHKRecordBytes> {
public:
    // An HK plot record: version, the plot body with its defaults, the overlay and (from
    // version 2) the kind.
    CHKRecordBytes& Plot(std::int32_t kind, std::int16_t overlay = 0, std::uint8_t version = 2)
    {
        // Up to the overlay a plot takes 47 bytes: 1 for the version, 10 for five words, then
        // twice a word and two doubles (18 each). The overlay therefore lies at offset 47 and the
        // kind at 49, and a version-2 plot is 53 bytes long.
        U8(version).U16(1).U16(1).U16(1).U16(1).U16(0);
        U16(2).F64(0).F64(0).U16(2).F64(1).F64(1000).I16(overlay);
        // A version-1 plot ends after the overlay, at 49 bytes, and the kind argument goes unused.
        return version > 1 ? U32(static_cast<std::uint32_t>(kind)) : *this;
    }
    CHKRecordBytes& Columns(std::array<std::uint16_t, 6> columns)
    {
        // The columns carry a version byte of their own, here 1, so with six words they take 13
        // bytes.
        U8(1);
        for (std::uint16_t column : columns)
            U16(column);
        return *this;
    }
    // The record's own fields of versions 2 and later, up to the Chen-Yang switch.
    CHKRecordBytes& Fields(std::array<std::uint16_t, 4> flags, std::uint16_t ip, double entered,
                           std::uint16_t geometry, std::uint16_t chenYang)
    {
        // Flags, reserved word, selection, entered value and the last two words make 24 bytes.
        // Behind the version byte of a version-6 record they fill offsets 1 to 24, and the
        // parameter tables start at 25.
        for (std::uint16_t flag : flags)
            U16(flag);
        return U16(0).U16(ip).F64(entered).U16(geometry).U16(chenYang);
    }
    // The factory parameter tables as their own record writes them.
    CHKRecordBytes& Parameters()
    {
        // The parameter bytes come from the production writer, not from a hand-written image. A
        // mistake in that writer would appear on both sides of a comparison and go unnoticed here;
        // what these tests pin is where the block stands and, through the total size, how long it
        // is.
        std::ostringstream out;
        CHKPhysicalParams parameters;
        parameters.SetDefaults();
        parameters.Write(out);
        return Raw(out.str());
    }
    // The old adsorptive table: version 1, eight entries of a name and two values.
    CHKRecordBytes& OldAdsorptives(const std::vector<std::pair<std::string, std::pair<double, double>>>& entries)
    {
        U8(1);
        for (std::size_t index = 0; index < 8; ++index) {
            // The old table has a fixed length. Slots past the given entries are written with an
            // empty name and zero values, so two entries still give eight slots and the plots that
            // follow stay in place.
            const bool used = index < entries.size();
            U8(0xE0).Text(used ? entries[index].first : std::string());
            F64(used ? entries[index].second.first : 0).F64(used ? entries[index].second.second : 0);
        }
        return *this;
    }
};

std::string Written(const CHKReportType& report)
{
    std::ostringstream out;
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
    // compile in a function that returns a string. After a failed write the test goes on with
    // whatever bytes were produced.
    EXPECT_TRUE(report.Write(out));
    return out.str();
}

bool ReadInto(CHKReportType& report, const std::string& bytes)
{
    // A fresh stream for each call means that a read starts at the version byte. Bytes left over
    // at the end are not checked here; the tests that write the report back catch a difference in
    // the content.
    std::istringstream in(bytes);
    return report.Read(in) != 0;
}

CHKRecordBytes DefaultRecord()
{
    CHKRecordBytes bytes;
    // Version 6 goes straight from the version byte to the fields, without the titles of versions
    // 2 to 5. The kinds are 2 for the first plot and 3 for the second, and the closing word is the
    // smoothing switch.
    bytes.U8(6).Fields({1, 1, 1, 0}, 0, 3.49e-43, 0, 0).Parameters().Columns({2, 1, 3, 4, 5, 6});
    bytes.Plot(2).Plot(3).Range(1e-9, 0.18).U16(0);
    return bytes;
}

double F64At(const std::string& bytes, std::size_t offset)
{
    std::uint64_t bits = 0;
    // Copied and not read through a cast pointer, since offsets such as 13 and 1253 are not
    // aligned for a double. The bytes are taken in the order of the machine.
    std::memcpy(&bits, bytes.data() + offset, sizeof bits);
    return std::bit_cast<double>(bits);
}

std::uint16_t U16At(const std::string& bytes, std::size_t offset)
{
    // Low byte first. The casts to unsigned char matter: a plain char of 0x80 or more may be
    // negative, and its sign bits would spill into the high half.
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[offset]) |
                                      (static_cast<unsigned char>(bytes[offset + 1]) << 8));
}

// Compared as a whole: the images are too long to print.
void ExpectDefaults(const CHKReportType& report)
{
    EXPECT_TRUE(Written(report) == DefaultRecord().Str());
}

}  // namespace

TEST(HKRecord, DefaultsWriteTheVersionSixImage)
{
    const CHKReportType report(nullptr, 0);
    const std::string written = Written(report);
    // The size adds up from the parts: version 1, fields 24, parameters 1108, columns 13, two
    // plots of 53, range 19 and smoothing 2 give 1273. Fatal, because the checks below index into
    // the string without testing its length.
    ASSERT_EQ(written.size(), 1273u);
    EXPECT_EQ(report.GetStoredSize(), 1273u);
    EXPECT_TRUE(written == DefaultRecord().Str());
    // The fields at the offsets of the stored form.
    EXPECT_EQ(static_cast<unsigned char>(written[0]), 6);
    EXPECT_EQ(U16At(written, 1), 1);
    EXPECT_EQ(U16At(written, 7), 0);  // the summary flag
    EXPECT_EQ(U16At(written, 9), 0);  // reserved
    EXPECT_EQ(U16At(written, 11), 0);
    EXPECT_EQ(F64At(written, 13), 3.49e-43);
    EXPECT_EQ(U16At(written, 21), 0);
    EXPECT_EQ(U16At(written, 23), 0);
    EXPECT_EQ(static_cast<unsigned char>(written[25]), CHKPhysicalParams::kVersion);
    EXPECT_EQ(U16At(written, 1134), 2);  // the first column after the columns' version byte
    EXPECT_EQ(static_cast<unsigned char>(written[1146]), 2);
    EXPECT_EQ(static_cast<unsigned char>(written[1199]), 2);
    EXPECT_EQ(U16At(written, 1146 + 47), 0);  // first plot's overlay
    // The kind is stored in four bytes; this looks at the low two, which is enough for a value of
    // 3.
    EXPECT_EQ(U16At(written, 1199 + 49), 3);   // second plot's kind
    // The second plot ends at 1199 + 53 = 1252. The range has one byte ahead of its minimum, so
    // the minimum stands at 1253 and the maximum eight bytes later.
    EXPECT_EQ(F64At(written, 1253), 1e-9);
    EXPECT_EQ(F64At(written, 1261), 0.18);
    EXPECT_EQ(U16At(written, 1271), 0);
}

TEST(HKRecord, ReadsTheVersionSixImageOfOtherValues)
{
    CHKRecordBytes bytes;
    // The values differ from the defaults and mostly from each other, so a field that is skipped
    // or read from its neighbour's place shows up. The columns run backwards for the same reason.
    bytes.U8(6).Fields({0, 1, 0, 1}, 1, 2.5e-43, 2, 1).Parameters().Columns({6, 5, 4, 3, 2, 1});
    bytes.Plot(3, 1).Plot(2, 7).Range(0.001, 0.05).U16(1);
    CHKReportType report(nullptr, 0);
    ASSERT_TRUE(ReadInto(report, bytes.Str()));
    EXPECT_EQ(report.GetReportSelection(0), 0);
    EXPECT_EQ(report.GetReportSelection(3), 1);
    EXPECT_EQ(report.GetIPSelection(), 1);
    EXPECT_EQ(report.GetEnteredIPValue(), 2.5e-43);
    EXPECT_EQ(report.GetPoreGeometry(), 2);
    EXPECT_EQ(report.GetApplyChenYang(), 1);
    EXPECT_EQ(report.GetColumns().GetColumn(0), 6);
    EXPECT_EQ(report.GetPlot(0).graphKind, 3);
    EXPECT_EQ(report.GetPlot(0).overlaySelection, 1);
    EXPECT_EQ(report.GetPlot(1).overlaySelection, 7);
    EXPECT_EQ(report.GetPressureRange()->GetMax(), 0.05);
    EXPECT_EQ(report.GetSmoothDerivative(), 1);
    // Reading has an effect outside the object: the fourth flag can afterwards be fetched by
    // summary type, without the report. Any later read of such a record may replace it.
    EXPECT_EQ(GetLastReadSummaryFlag(ELegacySummaryType::HK), 1);
    // Writing back must give the same bytes, which also covers the fields that have no check of
    // their own above.
    EXPECT_TRUE(Written(report) == bytes.Str());
}

// A stored geometry outside 0 to 2 reads as stored; nothing indexes a table with it.
TEST(HKRecord, UnknownGeometryIsKeptAsStored)
{
    CHKRecordBytes bytes;
    // 0xFFFF must come back as 65535; a reader that went through a signed 16-bit value would
    // return -1.
    bytes.U8(6).Fields({1, 1, 1, 0}, 0, 3.49e-43, 0xFFFF, 0).Parameters().Columns({2, 1, 3, 4, 5, 6});
    bytes.Plot(2).Plot(3).Range(1e-9, 0.18).U16(0);
    CHKReportType report(nullptr, 0);
    ASSERT_TRUE(ReadInto(report, bytes.Str()));
    EXPECT_EQ(report.GetPoreGeometry(), 65535);
}

TEST(HKRecord, OlderVersionsAsTheirLayoutsSayAndTheRepairOfKinds)
{
    struct SCase {
        const char* name;
        std::string bytes;
        std::int32_t firstKind, secondKind;
        double rangeMax;
        std::uint16_t smoothing;  // the object holds 1 before the read
    };
    const auto head = [](std::uint8_t version) {
        CHKRecordBytes bytes;
        // Versions 2 to 5 share this beginning and have titles between the version byte and the
        // fields. Geometry is 1, not the default 0, so the check at the end of the loop proves
        // that it was read.
        bytes.U8(version).Titles().Fields({1, 1, 1, 0}, 0, 3.49e-43, 1, 0).Parameters().Columns({2, 1, 3, 4, 5, 6});
        return bytes;
    };
    std::vector<SCase> cases;
    // Version 2 ends with the plots. The range therefore becomes 0 to 1 and the smoothing switch
    // keeps what the object held. Kinds 5 and 7 are accepted as they are.
    cases.push_back({"v2 keeps kinds, range 0-1, keeps smoothing", head(2).Plot(5).Plot(7).Str(), 5, 7, 1.0, 1});
    // In version 3 four words follow the plots and overrule the stored kinds: the plots say 2 and
    // 3, but the words 0, 2, 1, 0 give 3 and 2. Smoothing is still not part of the record.
    cases.push_back({"v3 words give kinds", head(3).Plot(2).Plot(3).U16(0).U16(2).U16(1).U16(0).Range(0, 0.2).Str(),
                     3, 2, 0.2, 1});
    cases.push_back({"v3 other words give 2", head(3).Plot(2).Plot(3).U16(9).U16(0).U16(7).U16(9).Range(0, 0.2).Str(),
                     2, 2, 0.2, 1});
    // Version 4 keeps the four words and adds the smoothing switch at the end, so the 0 stored
    // here replaces the 1 set before the read.
    cases.push_back({"v4 reads smoothing", head(4).Plot(2).Plot(3).U16(0).U16(1).U16(2).U16(0).Range(0, 0.3).U16(0).Str(),
                     2, 3, 0.3, 0});
    cases.push_back({"v5 no words", head(5).Plot(3).Plot(2).Range(0, 0.4).U16(0).Str(), 3, 2, 0.4, 0});
    {
        CHKRecordBytes bytes;
        bytes.U8(6).Fields({1, 1, 1, 0}, 0, 3.49e-43, 1, 0).Parameters().Columns({2, 1, 3, 4, 5, 6});
        // Kinds 0 and 8 are not accepted. Each plot falls back to its own default, 2 for the first
        // and 3 for the second, while the rest of the record is still taken.
        bytes.Plot(0).Plot(8).Range(0, 0.5).U16(0);
        cases.push_back({"kinds 0 and 8 repaired", bytes.Str(), 2, 3, 0.5, 0});
    }
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CHKReportType report(nullptr, 0);
        // The value before the read separates the two outcomes: a 1 afterwards means that the
        // version left the switch alone, a 0 that the record supplied it.
        report.SetSmoothDerivative(1);
        ASSERT_TRUE(ReadInto(report, c.bytes));
        EXPECT_EQ(report.GetPlot(0).graphKind, c.firstKind);
        EXPECT_EQ(report.GetPlot(1).graphKind, c.secondKind);
        EXPECT_EQ(report.GetPressureRange()->GetMin(), 0.0);
        EXPECT_EQ(report.GetPressureRange()->GetMax(), c.rangeMax);
        EXPECT_EQ(report.GetSmoothDerivative(), c.smoothing);
        EXPECT_EQ(report.GetPoreGeometry(), 1);
    }
}

TEST(HKRecord, VersionOneIsEnteredSlitWithoutCorrectionAndTheLegacyDiameters)
{
    for (std::uint8_t version : {std::uint8_t{0}, std::uint8_t{1}}) {
        SCOPED_TRACE(static_cast<int>(version));
        CHKRecordBytes bytes;
        // Both old versions have one layout. It starts with two diameters and an interaction value
        // in units of 1e-43, so 2.5 is read as 2.5e-43.
        bytes.U8(version).Titles().F64(3.2).F64(2.7).F64(2.5);
        bytes.U16(1).U16(0).U16(1).U16(1).U16(0xABCD).Columns({2, 1, 3, 4, 5, 6});
        bytes.OldAdsorptives({{"ar", {2.9, 2.5}}, {"Kr", {3.6, 3.1}}});
        // Version-1 plots hold no kind, so the expected 2 and 3 are the defaults for each
        // position, while the overlay 1 of the first plot does come from the record.
        bytes.Plot(0, 1, 1).Plot(0, 0, 1);
        CHKReportType report(nullptr, 0);
        // Neither setting exists in the old layout. Starting from 2 and 1 shows that the read
        // resets them to 0 and does not just leave them.
        report.SetPoreGeometry(2);
        report.SetApplyChenYang(1);
        ASSERT_TRUE(ReadInto(report, bytes.Str()));
        EXPECT_EQ(report.GetIPSelection(), 1);
        EXPECT_EQ(report.GetPoreGeometry(), 0);
        EXPECT_EQ(report.GetApplyChenYang(), 0);
        EXPECT_DOUBLE_EQ(report.GetEnteredIPValue(), 2.5e-43);
        EXPECT_EQ(report.GetReportSelection(1), 0);
        EXPECT_EQ(report.GetReportSelection(3), 1);
        const CHKPhysicalParams& parameters = report.GetPhysicalParameters();
        EXPECT_EQ(parameters.GetCurrent(), 5);
        EXPECT_EQ(parameters.GetAtOrCurrent(-1).diameter, 3.2);
        EXPECT_EQ(parameters.GetAtOrCurrent(-1).diameterAtZeroEnergy, 2.7);
        // "ar" reaches the existing "Ar"; "Kr" has no entry and adds none.
        const CPhysParameter& argon = parameters.FindByName(CStr(u"Ar"));
        EXPECT_EQ(argon.diameter, 2.9);
        EXPECT_EQ(argon.diameterAtZeroEnergy, 2.5);
        EXPECT_EQ(argon.density, 7.608e14);
        EXPECT_EQ(parameters.FindIndex(CStr(u"Kr")), -1);
        EXPECT_EQ(report.GetPlot(0).overlaySelection, 1);
        EXPECT_EQ(report.GetPlot(0).graphKind, 2);
        EXPECT_EQ(report.GetPlot(1).graphKind, 3);
        EXPECT_EQ(report.GetPressureRange()->GetMax(), 1.0);
    }
}

// A cut body, a refused nested record or a newer version: the whole record is refused
// and the defaults stand.
TEST(HKRecord, RefusedRecordsGiveTheDefaults)
{
    const std::string whole = DefaultRecord().Str();
    std::vector<std::string> refused;
    // The cuts fall into different parts: after the version byte, inside the selection at 11, just
    // before the parameters, inside them, in the columns, in the first plot, in the range's
    // minimum, and one byte short of the end.
    for (std::size_t length : {std::size_t{1}, std::size_t{12}, std::size_t{25}, std::size_t{600}, std::size_t{1140},
                               std::size_t{1150}, std::size_t{1260}, std::size_t{1272}})
        refused.push_back(whole.substr(0, length));
    std::string newer = whole;
    newer[0] = 7;
    refused.push_back(newer);
    std::string badColumns = whole;
    badColumns[1133] = 9;  // a column record of an unknown version
    refused.push_back(badColumns);
    std::string badPlot = whole;
    badPlot[1146] = 5;
    refused.push_back(badPlot);
    for (std::size_t index = 0; index < refused.size(); ++index) {
        SCOPED_TRACE(index);
        CHKReportType report(nullptr, 0);
        // Non-default values come first, so a refused read must restore the defaults; leaving the
        // object as it was would fail the comparison.
        report.SetPoreGeometry(2);
        report.SetSmoothDerivative(1);
        report.GetPlot(1).graphKind = 6;
        EXPECT_FALSE(ReadInto(report, refused[index]));
        ExpectDefaults(report);
    }
}

// ---- The legacy report block ----------------------------------------------------------

namespace {

std::vector<std::uint8_t> LegacyBlock()
{
    std::vector<std::uint8_t> block(COldHKReportConverter::kRecordSize, 0);
    // Stores a 32-bit float low byte first, whatever the byte order of the machine.
    const auto f32 = [&block](std::size_t offset, float value) {
        const auto bits = std::bit_cast<std::uint32_t>(value);
        for (int b = 0; b < 4; ++b)
            block[offset + static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(bits >> (8 * b));
    };
    block[43] = 7;
    f32(156, 3.5f);
    f32(160, 3.0f);
    f32(164, 3.25f);
    f32(168, 2.75f);
    f32(172, 2.5f);
    block[176] = 0;
    const std::uint8_t columns[] = {1, 2, 3, 6, 0, 5};
    std::memcpy(&block[177], columns, 6);
    // A plot takes 20 bytes, so the first starts at 183 and the second at 203. Within the first,
    // the floats at 2 and 6 are the X limits 4 and 20.
    block[183] = 2;  // first plot on
    f32(183 + 2, 4.0f);
    f32(183 + 6, 20.0f);
    f32(183 + 10, 0.0f);
    f32(183 + 14, 0.0f);
    block[183 + 18] = 1;  // points only
    block[203] = 0;
    return block;
}

}  // namespace

TEST(HKLegacyConversion, TakesTheBlockIntoTheOptions)
{
    CHKReportType report(nullptr, 0);
    const int adsorptives = report.GetPhysicalParameters().GetAdsorptives().GetCount();
    // Krypton is not in the default table, so the conversion adds it with the block's 3.5 and 3.0
    // and default values for the rest. Reading a version-1 record differs here: it adds no entry
    // for an unknown name.
    COldHKReportConverter(report).Convert(LegacyBlock(), CStr(u"Kr"));
    EXPECT_EQ(report.GetReportSelection(0), 0);
    EXPECT_EQ(report.GetReportSelection(1), 1);
    EXPECT_EQ(report.GetReportSelection(2), 0);
    EXPECT_EQ(report.GetReportSelection(3), 1);
    EXPECT_EQ(report.GetIPSelection(), 1);
    EXPECT_EQ(report.GetPoreGeometry(), 0);
    EXPECT_DOUBLE_EQ(report.GetEnteredIPValue(), 2.5e-43);
    // The block has 1, 2, 3, 6, 0, 5. Codes 1 and 2 change places on conversion and the others
    // pass through.
    const std::array<int, 6> columns{2, 1, 3, 6, 0, 5};
    for (int column = 0; column < 6; ++column)
        EXPECT_EQ(report.GetColumns().GetColumn(column), columns[static_cast<std::size_t>(column)]) << column;
    const CHKPhysicalParams& parameters = report.GetPhysicalParameters();
    EXPECT_EQ(parameters.GetCurrent(), 5);
    EXPECT_EQ(parameters.GetAtOrCurrent(-1).diameter, 3.25);
    EXPECT_EQ(parameters.GetAtOrCurrent(-1).diameterAtZeroEnergy, 2.75);
    const int krypton = parameters.FindIndex(CStr(u"Kr"));
    ASSERT_GE(krypton, 0);
    const CPhysParameter& entry = parameters.GetAt(krypton);
    EXPECT_EQ(entry.diameter, 3.5);
    EXPECT_EQ(entry.diameterAtZeroEnergy, 3.0);
    EXPECT_EQ(entry.density, 1e14);
    EXPECT_EQ(entry.polarizability, 1e-24);
    EXPECT_EQ(entry.magneticSusceptibility, 1e-29);
    EXPECT_EQ(report.GetPlot(0).GetFlag(kPlotFirstCurves), false);
    EXPECT_EQ(report.GetPlot(0).GetFlag(kPlotSecondCurves), true);
    EXPECT_FALSE(report.GetPlot(0).IsXAutomatic());
    EXPECT_EQ(report.GetPlot(0).GetMaximum().X(), 20.0);

    // A second conversion leaves the adsorptive table as it is.
    std::ostringstream first;
    parameters.Write(first);
    // The name differs only in case and must find the entry added before. The reference still
    // points at the report's own tables, so the second dump shows their state after this
    // conversion.
    COldHKReportConverter(report).Convert(LegacyBlock(), CStr(u"KR"));
    std::ostringstream second;
    parameters.Write(second);
    EXPECT_TRUE(first.str() == second.str());
    (void)adsorptives;
}

TEST(HKLegacyConversion, AKnownAdsorptiveKeepsItsValuesAndAShortBlockChangesNothing)
{
    CHKReportType report(nullptr, 0);
    // "n2" finds the existing nitrogen entry, whose 3.0 and 2.574 win over the 3.5 and 3.0 in the
    // block.
    COldHKReportConverter(report).Convert(LegacyBlock(), CStr(u"n2"));
    const CPhysParameter& nitrogen = report.GetPhysicalParameters().FindByName(CStr(u"N2"));
    EXPECT_EQ(nitrogen.diameter, 3.0);
    EXPECT_EQ(nitrogen.diameterAtZeroEnergy, 2.574);

    CHKReportType untouched(nullptr, 0);
    std::vector<std::uint8_t> shortBlock = LegacyBlock();
    // One byte less than the record size is enough to refuse the block as a whole, before any
    // option is touched.
    shortBlock.pop_back();
    COldHKReportConverter(untouched).Convert(shortBlock, CStr(u"Kr"));
    ExpectDefaults(untouched);
}

}  // namespace VESTRA_TEST_FILE
