// The Dubinin report type's options record: identity, the stored form of version 5 byte
// for byte, the readers of versions 1 to 4, the summary switch, the legacy conversion and
// the report-conditions check.
#include "reports/micropore/DubininReportType.h"

#include <gtest/gtest.h>

#include <sstream>

#include "reports/fits/LegacySummaryFlags.h"
#include "reports/micropore/OldDubininReportConverter.h"
#include "tests/reports/micropore/DubininRecordBytes.h"

namespace VESTRA_TEST_FILE {

namespace {

// A failed Write is recorded but does not stop here, since an ASSERT needs a function returning
// void. The callers compare the whole text or cut fields out of it by byte offset.
std::string Written(const CDubininReportType& t)
{
    std::ostringstream out;
    EXPECT_TRUE(t.Write(out));
    return out.str();
}

bool ReadInto(CDubininReportType& t, const std::string& bytes)
{
    std::istringstream in(bytes);
    return t.Read(in) != 0;
}

// The new record, field by field.
CDubininRecordBytes DefaultRecord()
{
    // Head writes just the version byte, because the title block exists only below version 5. The
    // method words therefore start at byte 1 and the report words at byte 7.
    CDubininRecordBytes bytes = CDubininRecordBytes::Head(5);
    bytes.Words({1, 0, 1}).Words({1, 0, 0, 0}).F64(2.0).DefaultPlot().DefaultPlot(2);
    bytes.F64(0.0001).F64(0.05).F64(0.0001).F64(0.05).U16(0);
    return bytes.Columns({2, 1, 3, 4, 5, 6}).DefaultCoefficients().Range(0.0, 1.0);
}

using Range = std::array<double, 2>;

}  // namespace

// The report number 109 is also the id by which CSampleWithDubinin finds this type in its report
// list, so the two have to change together.
TEST(DubininRecord, IdentityAnswersTheReportsConstants)
{
    CDubininReportType t(nullptr, 0);
    EXPECT_EQ(t.GetBlockId(), 319);
    EXPECT_EQ(t.GetReportNumber(), 109);
    EXPECT_EQ(t.GetEditorTemplateId(), 5165u);
    EXPECT_EQ(t.GetTypeName(), CStr(u"DubininReportType"));
    EXPECT_EQ(t.GetName(), CStr(5626u));
    EXPECT_EQ(t.GetOptionsTitle(), CStr(5629u));
    EXPECT_EQ(t.GetInteractivePageCount(), 2);
    EXPECT_EQ(t.GetInteractivePageName(0), CStr(6195u));
    EXPECT_EQ(t.GetInteractivePageName(1), CStr(6198u));
    EXPECT_TRUE(t.GetInteractivePageName(2).IsEmpty());
    EXPECT_TRUE(t.HasPointExclusions());
    EXPECT_TRUE(t.SupportsValidation());
}

TEST(DubininRecord, NewRecordIsThe396BytesOfTheFixture)
{
    const CDubininReportType t(nullptr, 0);
    const std::string expected = DefaultRecord().Str();
    // The size adds up as 1 version byte, 6 + 8 for the selections, 8 for the exponent, two plots
    // of 47, 32 for the two ranges, 2 reserved, 13 for the columns, 213 for the coefficients and
    // 19 for the pressure range. Checking the fixture first tells a wrong fixture from a wrong
    // writer.
    ASSERT_EQ(expected.size(), 396u);
    EXPECT_EQ(t.GetStoredSize(), 396u);
    const std::string written = Written(t);
    ASSERT_EQ(written, expected);
    // The fields stand where the layout puts them.
    EXPECT_EQ(written.substr(1, 6), expected.substr(1, 6));
    EXPECT_EQ(static_cast<unsigned char>(written[23]), 1u);   // the distribution plot's version
    EXPECT_EQ(static_cast<unsigned char>(written[70]), 2u);   // the fit plot's version
    EXPECT_EQ(static_cast<unsigned char>(written[151]), 1u);  // the column record
    EXPECT_EQ(static_cast<unsigned char>(written[164]), 1u);  // the coefficient record
    EXPECT_EQ(static_cast<unsigned char>(written[377]), 2u);  // the pressure range
}

TEST(DubininRecord, Version5ReadsEveryFieldAndSetsTheSummarySwitch)
{
    CDubininRecordBytes bytes = CDubininRecordBytes::Head(5);
    // The values checked below differ from those of a new record, so a field the reader skipped
    // would keep its default and fail. The fifth plot flag is the one read back as
    // kPlotInteractive.
    bytes.Words({0, 1, 0}).Words({0, 1, 1, 1}).F64(3.5).Plot(1, {0, 1, 0, 1, 1}, 1, 2, 30, 40).DefaultPlot(2);
    // The 7 fills the reserved word, to show that the reader accepts a value other than 0 and does
    // not keep it.
    bytes.F64(0.001).F64(0.02).F64(0.002).F64(0.03).U16(7);
    bytes.Columns({7, 6, 5, 4, 3, 2}).DefaultCoefficients().Range(0.0001, 0.5);
    // These flags live outside the report object and outlast it. Clearing them first proves that
    // the read sets them; clearing them again at the end keeps the 1s from reaching other tests.
    SetLastReadSummaryFlag(ELegacySummaryType::Dubinin1, 0);
    SetLastReadSummaryFlag(ELegacySummaryType::Dubinin2, 0);
    CDubininReportType t(nullptr, 0);
    ASSERT_TRUE(ReadInto(t, bytes.Str()));
    EXPECT_EQ(t.methodSelection, (std::array<std::uint16_t, 3>{0, 1, 0}));
    EXPECT_EQ(t.reportSelection, (std::array<std::uint16_t, 4>{0, 1, 1, 1}));
    EXPECT_EQ(t.astakhovExponent[0], 3.5);
    EXPECT_TRUE(t.distributionPlot.GetFlag(kPlotInteractive));
    EXPECT_EQ(t.distributionPlot.GetMaximum().X(), 30.0);
    EXPECT_EQ(t.radushkevichRange, (Range{0.001, 0.02}));
    EXPECT_EQ(t.astakhovRange, (Range{0.002, 0.03}));
    EXPECT_EQ(t.columns.GetColumn(0), 7);
    EXPECT_EQ(t.GetPressureRange()->GetMin(), 0.0001);
    EXPECT_EQ(GetLastReadSummaryFlag(ELegacySummaryType::Dubinin1), 1);
    EXPECT_EQ(GetLastReadSummaryFlag(ELegacySummaryType::Dubinin2), 1);
    // The reserved word is written as 0 again.
    EXPECT_EQ(Written(t).substr(149, 2), std::string(2, '\0'));
    SetLastReadSummaryFlag(ELegacySummaryType::Dubinin1, 0);
    SetLastReadSummaryFlag(ELegacySummaryType::Dubinin2, 0);
}

// Each older version against what it carries; ranges set before the read show what a
// version leaves alone.
struct SVersionCase {
    const char* name;
    std::string bytes;
    Range radushkevich;
    Range astakhov;
    // False for versions 1 and 2, which store no pressure range. The test then expects 0 to 1, not
    // the 0.2 to 0.3 it set before the read.
    bool pressureRangeRead;
    bool fitPlotDefault;
};

// The parameter is an index into VersionCases, not a version number: indexes 1 and 2 are both
// version 2.
class DubininOlderVersions : public ::testing::TestWithParam<int> {};

// Every record carries the same selections and the exponent 2.25, so one set of checks serves them
// all and only the ranges and the fit plot flag vary. Head puts the title block into each, which
// the reader has to pass before the method words.
std::vector<SVersionCase> VersionCases()
{
    std::vector<SVersionCase> cases;
    {
        // Version 1: three f64 (the first the exponent), the distribution plot, no ranges.
        CDubininRecordBytes b = CDubininRecordBytes::Head(1);
        // Each 9.0 would show up in the exponent check if the reader took the wrong double. No fit
        // plot is stored, so the reserved word follows the distribution plot directly.
        b.Words({1, 1, 0}).Words({1, 1, 0, 0}).F64(2.25).F64(9.0).F64(9.0).DefaultPlot().U16(0);
        b.Columns({2, 1, 3, 4, 5, 6}).DefaultCoefficients();
        // The expected ranges repeat what the test sets before reading: this version must leave
        // them untouched.
        cases.push_back({"v1", b.Str(), {0.003, 0.04}, {0.004, 0.045}, false, true});
    }
    {
        // Version 2 with a version-1 fit plot: its two doubles become both ranges.
        CDubininRecordBytes b = CDubininRecordBytes::Head(2);
        b.Words({1, 1, 0}).Words({1, 1, 0, 0}).F64(2.25).DefaultPlot();
        // The plot's own version byte decides what follows it: after a version 1 plot come two
        // doubles, after the version 2 plot of the next case none. The flags here also clear
        // kPlotFirstCurves.
        b.Plot(1, {0, 1, 0, 1, 0}, 0, 0, 1, 1000).F64(0.0002).F64(0.03).U16(0);
        b.Columns({2, 1, 3, 4, 5, 6}).DefaultCoefficients();
        cases.push_back({"v2", b.Str(), {0.0002, 0.03}, {0.0002, 0.03}, false, false});
    }
    {
        // Version 2 with a version-2 fit plot: the constructor's bounds.
        CDubininRecordBytes b = CDubininRecordBytes::Head(2);
        // Although no range is stored, the ranges do not keep the values set before the read, as
        // they do in version 1, but go to 0.0001 and 0.05.
        b.Words({1, 1, 0}).Words({1, 1, 0, 0}).F64(2.25).DefaultPlot().DefaultPlot(2).U16(0);
        b.Columns({2, 1, 3, 4, 5, 6}).DefaultCoefficients();
        cases.push_back({"v2new", b.Str(), {0.0001, 0.05}, {0.0001, 0.05}, false, true});
    }
    {
        // Version 3: the DR range, copied to DA; the pressure range.
        CDubininRecordBytes b = CDubininRecordBytes::Head(3);
        b.Words({1, 1, 0}).Words({1, 1, 0, 0}).F64(2.25).DefaultPlot().DefaultPlot(2).F64(0.001).F64(0.02).U16(0);
        b.Columns({2, 1, 3, 4, 5, 6}).DefaultCoefficients().Range(0.01, 0.9);
        cases.push_back({"v3", b.Str(), {0.001, 0.02}, {0.001, 0.02}, true, true});
    }
    {
        // Version 4: both ranges.
        CDubininRecordBytes b = CDubininRecordBytes::Head(4);
        b.Words({1, 1, 0}).Words({1, 1, 0, 0}).F64(2.25).DefaultPlot().DefaultPlot(2);
        b.F64(0.001).F64(0.02).F64(0.0005).F64(0.01).U16(0);
        b.Columns({2, 1, 3, 4, 5, 6}).DefaultCoefficients().Range(0.01, 0.9);
        cases.push_back({"v4", b.Str(), {0.001, 0.02}, {0.0005, 0.01}, true, true});
    }
    return cases;
}

TEST_P(DubininOlderVersions, ReadsWhatTheVersionCarries)
{
    const SVersionCase c = VersionCases()[static_cast<std::size_t>(GetParam())];
    SCOPED_TRACE(c.name);
    CDubininReportType t(nullptr, 0);
    t.radushkevichRange = {0.003, 0.04};
    t.astakhovRange = {0.004, 0.045};
    t.GetPressureRange()->Set(0.2, 0.3, 1);
    // Set so that the check after the read can show the fit plot being replaced in each case, even
    // in version 1, whose record holds none.
    t.fitPlot.SetFlag(kPlotInteractive, true);
    ASSERT_TRUE(ReadInto(t, c.bytes));
    EXPECT_EQ(t.methodSelection, (std::array<std::uint16_t, 3>{1, 1, 0}));
    EXPECT_EQ(t.reportSelection, (std::array<std::uint16_t, 4>{1, 1, 0, 0}));
    EXPECT_EQ(t.astakhovExponent[0], 2.25);
    EXPECT_EQ(t.radushkevichRange, c.radushkevich);
    EXPECT_EQ(t.astakhovRange, c.astakhov);
    if (c.pressureRangeRead) {
        EXPECT_EQ(t.GetPressureRange()->GetMin(), 0.01);
        EXPECT_EQ(t.GetPressureRange()->GetMax(), 0.9);
    } else {
        EXPECT_EQ(t.GetPressureRange()->GetMin(), 0.0);
        EXPECT_EQ(t.GetPressureRange()->GetMax(), 1.0);
    }
    EXPECT_EQ(t.fitPlot.GetFlag(kPlotFirstCurves), c.fitPlotDefault);
    EXPECT_FALSE(t.fitPlot.GetFlag(kPlotInteractive));
    // Written back, it is a record of the current version.
    EXPECT_EQ(Written(t).size(), 396u);
}

// The upper end is exclusive, giving indexes 0 to 4 for the five cases; a new case runs only if it
// is raised, and an index past the list is not caught. Unqualified, Range would be the array alias
// above.
INSTANTIATE_TEST_SUITE_P(Versions, DubininOlderVersions, ::testing::Range(0, 5));

TEST(DubininRecord, Version6IsRefusedAndTheOptionsReset)
{
    // Only the version byte changes, so the refusal can come from nothing else in the record. The
    // two fields set below must be back at their defaults afterwards: a failed read does not keep
    // the earlier options.
    std::string bytes = DefaultRecord().Str();
    bytes[0] = 6;
    CDubininReportType t(nullptr, 0);
    t.methodSelection = {0, 1, 0};
    t.radushkevichRange = {0.01, 0.02};
    EXPECT_FALSE(ReadInto(t, bytes));
    EXPECT_EQ(Written(t), DefaultRecord().Str());
}

TEST(DubininRecord, RefusedNestedRecordFailsTheWholeRecord)
{
    // A distribution plot of version 9: nothing after it is read.
    CDubininRecordBytes b = CDubininRecordBytes::Head(5);
    b.Words({1, 0, 1}).Words({1, 0, 0, 0}).F64(2.0).Plot(9, {1, 1, 1, 1, 0}, 0, 0, 1, 1000).DefaultPlot(2);
    b.F64(0.0001).F64(0.05).F64(0.0001).F64(0.05).U16(0);
    b.Columns({2, 1, 3, 4, 5, 6}).DefaultCoefficients().Range(0.0, 1.0);
    CDubininReportType t(nullptr, 0);
    EXPECT_FALSE(ReadInto(t, b.Str()));
    // A cut record fails too.
    CDubininReportType cut(nullptr, 0);
    // Byte 200 lies inside the coefficient record, which covers bytes 164 to 376, so the stream
    // ends in a nested record after the fields before it were complete.
    EXPECT_FALSE(ReadInto(cut, DefaultRecord().Str().substr(0, 200)));
}

TEST(DubininRecord, SelectedSwitchSetsBothDubininEntries)
{
    // The flags are read through free functions, not from the object. Ending on false leaves both
    // cleared for other tests.
    CDubininReportType t(nullptr, 0);
    t.SetLegacySelected(true);
    EXPECT_EQ(GetLegacySelectedFlag(ELegacySummaryType::Dubinin1), 1);
    EXPECT_EQ(GetLegacySelectedFlag(ELegacySummaryType::Dubinin2), 1);
    t.SetLegacySelected(false);
    EXPECT_EQ(GetLegacySelectedFlag(ELegacySummaryType::Dubinin1), 0);
    EXPECT_EQ(GetLegacySelectedFlag(ELegacySummaryType::Dubinin2), 0);
}

namespace {

// A legacy report block with the Dubinin fields at their offsets.
std::string LegacyBlock(std::int8_t method, float inverseCoefficient)
{
    std::string block(288, '\0');
    // Offsets such as 238 and 271 are not multiples of four, so the floats are copied as bytes
    // instead of being stored through a float pointer.
    const auto put = [&block](std::size_t at, const void* value, std::size_t size) {
        std::memcpy(block.data() + at, value, size);
    };
    block[43] = 1;
    put(232, &inverseCoefficient, 4);
    block[236] = static_cast<char>(method);
    block[237] = 0;
    const float exponent = 3.0f;
    put(238, &exponent, 4);
    block[242] = 1;
    const char columns[6] = {1, 2, 7, 0, 6, 5};
    put(243, columns, 6);
    block[249] = 1;
    block[269] = 1;  // the distribution page, the first byte of its plot block
    // The 10 and 20 land at bytes 271 and 275; the second is the X maximum expected after the
    // conversion.
    const float range[4] = {10.0f, 20.0f, 0.0f, 0.0f};
    put(269 + 2, range, 16);
    block[269 + 18] = 1;
    return block;
}

void Convert(CDubininReportType& t, const std::string& block, const char16_t* adsorptive)
{
    COldDubininReportConverter converter(t, CStr(adsorptive));
    converter.ConvertFormat2(std::span(reinterpret_cast<const std::uint8_t*>(block.data()), block.size()));
}

}  // namespace

TEST(DubininConverter, TakesTheFieldsOfTheLegacyBlock)
{
    CDubininReportType t(nullptr, 0);
    t.radushkevichRange = {0.001, 0.02};
    // The lower-case name has to find the N2 entry at index 0 instead of taking a free one. The
    // block holds the inverse of the coefficient, so 2.5 becomes 1 / 2.5 = 0.4. The third method
    // word also changes, from its default 1 to 0.
    Convert(t, LegacyBlock(2, 2.5f), u"n2");
    EXPECT_EQ(t.methodSelection, (std::array<std::uint16_t, 3>{1, 1, 0}));
    EXPECT_EQ(t.reportSelection, (std::array<std::uint16_t, 4>{1, 1, 1, 1}));
    EXPECT_EQ(t.astakhovExponent[0], 3.0);
    EXPECT_DOUBLE_EQ(t.affinityCoefficients.Find(CStr(u"N2")).GetValue(0), 0.4);
    EXPECT_EQ(t.affinityCoefficients.IndexOf(CStr(u"N2")), 0);
    EXPECT_EQ(t.columns.GetSelection(), (std::array<std::uint16_t, 6>{1, 2, 7, 0, 6, 5}));
    EXPECT_FALSE(t.distributionPlot.IsXAutomatic());
    EXPECT_EQ(t.distributionPlot.GetMaximum().X(), 20.0);
    // What the block does not hold stays.
    EXPECT_EQ(t.radushkevichRange, (Range{0.001, 0.02}));
}

TEST(DubininConverter, MethodBytesAndAdsorptiveEntries)
{
    struct SCase {
        std::int8_t method;
        std::uint16_t astakhov, radushkevich;
    };
    // Method byte 0 selects Astakhov, 1 Radushkevich and 2 both. The value 3 clears both words and
    // does not leave Astakhov at its default 1.
    for (const SCase& c : {SCase{0, 1, 0}, SCase{1, 0, 1}, SCase{2, 1, 1}, SCase{3, 0, 0}}) {
        CDubininReportType t(nullptr, 0);
        Convert(t, LegacyBlock(c.method, 2.0f), u"N2");
        EXPECT_EQ(t.methodSelection[0], c.astakhov) << int(c.method);
        EXPECT_EQ(t.methodSelection[1], c.radushkevich) << int(c.method);
    }
    // An unknown adsorptive takes the first entry without a name.
    CDubininReportType t(nullptr, 0);
    // N2, Ar and CO2 hold entries 0 to 2, so Kr goes to index 3 with 1 / 4.0 = 0.25. The four
    // names set next fill the remaining entries 4 to 7.
    Convert(t, LegacyBlock(0, 4.0f), u"Kr");
    EXPECT_EQ(t.affinityCoefficients.IndexOf(CStr(u"Kr")), 3);
    EXPECT_DOUBLE_EQ(t.affinityCoefficients.GetEntry(3).GetValue(0), 0.25);
    // With eight named entries nothing is stored.
    for (const char16_t* name : {u"A", u"B", u"C", u"D"})
        t.affinityCoefficients.SetEntry(CStr(name), 1.0, 0.0);
    const std::string before = Written(t);
    Convert(t, LegacyBlock(0, 4.0f), u"Xe");
    EXPECT_EQ(t.affinityCoefficients.IndexOf(CStr(u"Xe")), AdsParameters::kNotFound);
    EXPECT_EQ(Written(t).substr(164, 213), before.substr(164, 213));
    // A block too short for its last field changes nothing.
    CDubininReportType shortBlock(nullptr, 0);
    // Byte 43 is still present and set to 1 in the 200 bytes, yet the options stay at their
    // defaults: a short block must not be converted in part.
    Convert(shortBlock, LegacyBlock(1, 2.0f).substr(0, 200), u"N2");
    EXPECT_EQ(Written(shortBlock), DefaultRecord().Str());
}

TEST(DubininConditions, NarrowRangesHaveConditions)
{
    struct SCase {
        Range radushkevich;
        Range astakhov;
        bool expected;
    };
    // A lower bound of 0 counts as well as 0.001, so moving it off 0.0001 in either direction
    // gives a condition. The second case shows that the Radushkevich range counts even while its
    // method word is 0.
    for (const SCase& c : {SCase{{0.0001, 0.05}, {0.0001, 0.05}, false}, SCase{{0.001, 0.05}, {0.0001, 0.05}, true},
                           SCase{{0.0001, 0.05}, {0.001, 0.05}, true}, SCase{{0.0, 0.05}, {0.0001, 0.05}, true}}) {
        CDubininReportType t(nullptr, 0);
        t.radushkevichRange = c.radushkevich;
        t.astakhovRange = c.astakhov;
        t.methodSelection = {1, 0, 1};
        EXPECT_EQ(t.HasConditions(), c.expected) << c.radushkevich[0] << " " << c.astakhov[0];
    }
}

TEST(DubininConditions, OverlaysAreUsedWhenAShownPlotOverlays)
{
    CDubininReportType t(nullptr, 0);
    EXPECT_FALSE(t.UsesAllDataItems());
    // kPlotInteractive marks a plot as overlaying, but it has no effect until the plots are also
    // selected in the report.
    t.fitPlot.SetFlag(kPlotInteractive, true);
    EXPECT_FALSE(t.UsesAllDataItems());
    t.reportSelection[DUBPlots] = 1;
    EXPECT_TRUE(t.UsesAllDataItems());
    t.reportSelection[DUBPlots] = 0;
    t.distributionPlot.SetFlag(kPlotInteractive, true);
    t.reportSelection[DUBDistribution] = 1;
    EXPECT_TRUE(t.UsesAllDataItems());
    // The distribution counts only while the Astakhov method is on, as it is by default; its plot
    // flag and report selection are both still set here.
    t.methodSelection[DUBAstakhov] = 0;
    EXPECT_FALSE(t.UsesAllDataItems());
}

}  // namespace VESTRA_TEST_FILE
