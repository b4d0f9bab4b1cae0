/*
 * Pins the byte layout of a stored pressure point and how each older layout is read. FormCases
 * pairs the bytes of every form with the fields they must give, and the tests run those pairs
 * whole, one after another, and cut short at every length. FilledPoint supplies a record with no
 * field left at its default, so a value that a read fails to reset shows up in ExpectFields.
 * Writing produces version 5 only, whose bytes are the first case. Some tests pick cases by
 * position, so the order of FormCases matters.
 */
#include "conditions/points/PressureData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "tests/conditions/points/PointBytes.h"

namespace VESTRA_TEST_FILE {

namespace {

// What a read gives for the fields that the stored forms carry.
struct SExpected {
    // Only columns 0 to 2 are stored; ExpectFields requires the other eight to be zero after a
    // read.
    double columns[3];
    std::uint16_t elapsed;
    std::vector<std::uint16_t> reports;
    // Kept as the stored byte; any value but zero counts as set when compared.
    std::uint8_t excluded;
    double startPressure;
    double increment;
    double dose;
    std::uint16_t interval;
};

// One stored form: the label for the failure trace, the exact bytes of one record, and the fields
// a read must give.
struct SFormCase {
    const char* name;
    std::string bytes;
    SExpected expected;
};

// Compares a point with the expected fields and also checks what no form carries: columns 3 to 10
// and the exclusion mask must be zero. It does not look at the current report index, which a read
// leaves alone.
void ExpectFields(const CPressureData& point, const SExpected& expected)
{
    for (std::uint16_t column = 0; column < 3; ++column)
        EXPECT_EQ(*point.GetColumn(column), expected.columns[column]) << "column " << column;
    for (std::uint16_t column = 3; column <= 10; ++column)
        EXPECT_EQ(*point.GetColumn(column), 0.0) << "column " << column;
    EXPECT_EQ(point.GetElapsedTime(), expected.elapsed);
    // The count has to match before the loop indexes both lists. A failed ASSERT returns from this
    // helper only; the calling test goes on.
    ASSERT_EQ(point.GetReportCount(), expected.reports.size());
    for (std::size_t index = 0; index < expected.reports.size(); ++index)
        EXPECT_EQ(point.GetReportNumber(static_cast<int>(index)), expected.reports[index]);
    EXPECT_EQ(point.HasExcludedFlag(), expected.excluded != 0);
    EXPECT_EQ(point.GetStartPressure(), expected.startPressure);
    EXPECT_EQ(point.GetPressureIncrement().GetValue(), expected.increment);
    EXPECT_EQ(point.GetDoseIncrement().GetValue(), expected.dose);
    EXPECT_EQ(point.GetEquilibrationInterval().GetValue(), expected.interval);
    EXPECT_EQ(point.GetExclusionMask(), 0u);
}

// What a point holds after a refused read: all zero and no reports, except the equilibration
// interval, which is 5.
const SExpected kDefaults{{0, 0, 0}, 0, {}, 0, 0.0, 0.0, 0.0, 5};

// Builds a point whose stored fields match the version 5 case and whose other fields are set too.
// A read into it therefore proves that old values are cleared, and a write proves that the
// unstored ones are left out.
CPressureData FilledPoint()
{
    CPressureData point(1.5, 0.25, 44.0, 12.0, 90);
    point.SetReportListed(103, true);
    point.SetReportListed(105, true);
    point.SetExcludedFlag(true);
    point.SetStartPressure(0.05);
    point.GetPressureIncrement().SetRawValue(0.1);
    point.GetDoseIncrement().SetRawValue(2.5);
    point.GetEquilibrationInterval().SetRawValue(20);
    // Columns 3 to 10 become 10.0 to 17.0, replacing what the constructor put there. None of these
    // values, nor the mask set below, may appear in the written bytes.
    for (std::uint16_t column = 3; column <= 10; ++column)
        *point.GetColumn(column) = 7.0 + column;
    point.SetExclusionMask(0x5u);
    return point;
}

// Returns the bytes that Write gives for the point, checking on the way that it reports success
// with 1.
std::string Written(const CPressureData& point)
{
    std::ostringstream out;
    EXPECT_EQ(point.Write(out), 1);
    return out.str();
}

// Every form the reader knows, with the record it must give.
std::vector<SFormCase> FormCases()
{
    // The order is relied on elsewhere: index 0 is the version 5 form and index 6 the headerless
    // one. Add new forms at the end or adjust those indices.
    std::vector<SFormCase> cases;
    cases.push_back({"version 5",
                     CPointBytes().NaNHeader(5).F64(1.5).F64(0.25).F64(12.0).U16(90).U16(2).U16(103).U16(105)
                         .Byte(1).F64(0.05).F64(0.1).F64(2.5).U16(20).Str(),
                     {{1.5, 0.25, 12.0}, 90, {103, 105}, 1, 0.05, 0.1, 2.5, 20}});
    // A newer version is read as the current one.
    cases.push_back({"version 6",
                     CPointBytes().NaNHeader(6).F64(2.0).F64(0.5).F64(3.0).U16(1).U16(1).U16(2001)
                         .Byte(0).F64(0.01).F64(0.02).F64(4.0).U16(60).Str(),
                     {{2.0, 0.5, 3.0}, 1, {2001}, 0, 0.01, 0.02, 4.0, 60}});
    // Version 4 has no start pressure: after the flag come only the two increments and the
    // interval, so the start pressure must read as 0.0.
    cases.push_back({"version 4",
                     CPointBytes().NaNHeader(4).F64(2.0).F64(0.5).F64(3.0).U16(15).U16(1).U16(104)
                         .Byte(1).F64(0.02).F64(4.0).U16(45).Str(),
                     {{2.0, 0.5, 3.0}, 15, {104}, 1, 0.0, 0.02, 4.0, 45}});
    // Version 3 has one more byte between the time and the report count. It is filled with 0xAA to
    // show that its value reaches no field.
    cases.push_back({"version 3",
                     CPointBytes().NaNHeader(3).F64(2.0).F64(0.5).F64(3.0).U16(15).Byte(0xAA).U16(2).U16(104)
                         .U16(110).Byte(0).F64(0.03).F64(1.0).U16(10).Str(),
                     {{2.0, 0.5, 3.0}, 15, {104, 110}, 0, 0.0, 0.03, 1.0, 10}});
    // Version 2 ends with the excluded flag, so the increments stay 0.0 and the interval takes its
    // default of 5.
    cases.push_back({"version 2",
                     CPointBytes().NaNHeader(2).F64(760.0).F64(0.99).F64(8.5).U16(300).Byte(0xAA).U16(1).U16(103)
                         .Byte(1).Str(),
                     {{760.0, 0.99, 8.5}, 300, {103}, 1, 0.0, 0.0, 0.0, 5}});
    // Version 1 has its number straight after the marker byte, with no NaN between them; from
    // there on the layout is that of version 2.
    cases.push_back({"version 1",
                     CPointBytes().Byte(0xE0).U16(1).F64(1.0).F64(0.5).F64(3.0).U16(7).Byte(0xAA).U16(2).U16(103)
                         .U16(105).Byte(1).Str(),
                     {{1.0, 0.5, 3.0}, 7, {103, 105}, 1, 0.0, 0.0, 0.0, 5}});
    // Without a header the record starts with column 0. The report count is a single byte,
    // followed by a byte that is skipped (0x55 here), and there is no excluded flag after the
    // numbers.
    cases.push_back({"headerless",
                     CPointBytes().F64(10.0).F64(0.1).F64(2.0).U16(30).Byte(2).Byte(0x55).U16(103).U16(200).Str(),
                     {{10.0, 0.1, 2.0}, 30, {103, 200}, 0, 0.0, 0.0, 0.0, 5}});
    return cases;
}

TEST(PressureDataStoredFormTest, DefaultRecordIsWrittenByteForByte)
{
    const CPressureData point;
    // The rows are the 11-byte header (marker, NaN with its low byte first, version 5), three zero
    // columns, then time, count and flag in five bytes, three zero doubles, and the interval 5.
    // That is 11 + 24 + 5 + 24 + 2 = 66 bytes.
    const std::string expected = CPointBytes()
                                     .Raw({0xE0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x7F, 0x05, 0x00})
                                     .Raw({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})
                                     .Raw({0x00, 0x00, 0x00, 0x00, 0x00})
                                     .Raw({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})
                                     .Raw({0x05, 0x00})
                                     .Str();
    EXPECT_EQ(Written(point), expected);
    EXPECT_EQ(point.GetStoredSize(), 66u);
}

TEST(PressureDataStoredFormTest, FilledRecordIsWrittenAsVersion5)
{
    const CPressureData point = FilledPoint();
    const std::string written = Written(point);
    EXPECT_EQ(written, FormCases()[0].bytes);
    // 66 bytes plus two report numbers of two bytes each.
    EXPECT_EQ(written.size(), 70u);
    EXPECT_EQ(point.GetStoredSize(), written.size());
}

TEST(PressureDataStoredFormTest, WrittenRecordReadsBackWithoutDerivedColumns)
{
    std::istringstream in(Written(FilledPoint()));
    // The nines differ from every expected value, so a field that the read left untouched would
    // fail.
    CPressureData read(9, 9, 9, 9, 9);
    ASSERT_EQ(read.Read(in), 1);
    ExpectFields(read, FormCases()[0].expected);
}

TEST(PressureDataStoredFormTest, EveryFormReadsWithTheDefaultsOfWhatItLacks)
{
    for (const SFormCase& form : FormCases()) {
        SCOPED_TRACE(form.name);
        // A trailing byte shows that the reader takes exactly the record.
        std::istringstream in(form.bytes + "\x77");
        CPressureData point = FilledPoint();
        ASSERT_EQ(point.Read(in), 1);
        ExpectFields(point, form.expected);
        // The position must be just before the extra byte. A reader that took too much or too
        // little would misplace every later record in the same stream.
        EXPECT_EQ(static_cast<std::size_t>(in.tellg()), form.bytes.size());
    }
}

// A table reads its rows one after another from one stream.
TEST(PressureDataStoredFormTest, FormsReadOneAfterAnotherFromOneStream)
{
    std::string all;
    for (const SFormCase& form : FormCases())
        all += form.bytes;
    std::istringstream in(all);
    for (const SFormCase& form : FormCases()) {
        SCOPED_TRACE(form.name);
        CPressureData point;
        ASSERT_EQ(point.Read(in), 1);
        ExpectFields(point, form.expected);
    }
    // Nothing may be left over once the last form is read.
    EXPECT_EQ(in.peek(), std::char_traits<char>::eof());
}

TEST(PressureDataStoredFormTest, TruncatedRecordsAreRefusedAndLeaveDefaults)
{
    for (const SFormCase& form : FormCases()) {
        // Every length from zero to one byte short is tried, so the cut falls in each field in
        // turn, the header included.
        for (std::size_t length = 0; length < form.bytes.size(); ++length) {
            SCOPED_TRACE(std::string(form.name) + ", " + std::to_string(length) + " bytes");
            std::istringstream in(form.bytes.substr(0, length));
            CPressureData point = FilledPoint();
            // The index is not part of the stored record, so even a refused read has to leave the
            // 4 in place.
            point.SetCurrentReportIndex(4);
            EXPECT_EQ(point.Read(in), 0);
            ExpectFields(point, kDefaults);
            EXPECT_EQ(point.GetCurrentReportIndex(), 4);
        }
    }
}

// The range test tells a version-1 header from a headerless record whose first
// double happens to begin with the marker: here column 1 is out of range.
TEST(PressureDataStoredFormTest, ImplausibleVersion1IsReadAgainWithoutHeader)
{
    // The doubles of this version 1 record start at offset 3, but the second read takes them from
    // offsets 0, 8 and 16, across the original field borders. That is why the expected values are
    // copied from the raw bytes.
    const std::string bytes = CPointBytes().Byte(0xE0).U16(1).F64(2.0).F64(1e-30).F64(0.0).U16(7).Byte(0).U16(0)
                                  .Byte(0).Str();
    std::istringstream in(bytes);
    CPressureData point;
    ASSERT_EQ(point.Read(in), 1);
    const auto doubleAt = [&bytes](std::size_t offset) {
        double value = 0;
        std::memcpy(&value, bytes.data() + offset, sizeof value);
        return value;
    };
    // Compared as bytes, because the value is whatever double those eight bytes happen to form.
    EXPECT_EQ(std::memcmp(point.GetColumn(0), bytes.data(), 8), 0);
    EXPECT_EQ(*point.GetColumn(1), doubleAt(8));
    EXPECT_EQ(*point.GetColumn(2), doubleAt(16));
    // The time and the count fall inside the zero third column.
    EXPECT_EQ(point.GetElapsedTime(), 0);
    EXPECT_EQ(point.GetReportCount(), 0);
    EXPECT_FALSE(point.HasExcludedFlag());
    // 24 bytes of columns, two of time, one of count and one skipped. The remaining five bytes of
    // the 33 stay unread.
    EXPECT_EQ(static_cast<std::size_t>(in.tellg()), 28u);
}

TEST(PressureDataStoredFormTest, ReportCountAboveThirtyOneIsRefused)
{
    // All 32 numbers and the fields after them are present, so the refusal comes from the count
    // and not from a short stream. The headerless record does the same with 40 numbers.
    CPointBytes versioned = CPointBytes().NaNHeader(5).F64(1).F64(0.1).F64(2).U16(3).U16(32);
    for (std::uint16_t number = 0; number < 32; ++number)
        versioned.U16(static_cast<std::uint16_t>(100 + number));
    versioned.Byte(0).F64(0).F64(0).F64(0).U16(5);
    CPointBytes headerless = CPointBytes().F64(1).F64(0.1).F64(2).U16(3).Byte(40).Byte(0);
    for (std::uint16_t number = 0; number < 40; ++number)
        headerless.U16(number);
    for (const std::string& bytes : {versioned.Str(), headerless.Str()}) {
        std::istringstream in(bytes);
        CPressureData point = FilledPoint();
        EXPECT_EQ(point.Read(in), 0);
        ExpectFields(point, kDefaults);
    }
}

TEST(PressureDataStoredFormTest, OldTableFormReadsTheExcludedFlagAfterTheBody)
{
    // Index 6 is the headerless form, which has no flag of its own; the byte appended here
    // supplies it.
    std::istringstream in(FormCases()[6].bytes + std::string(1, '\x01'));
    CPressureData point;
    ASSERT_EQ(point.ReadBodyWithExcludedFlag(in), 1);
    EXPECT_TRUE(point.HasExcludedFlag());
    EXPECT_EQ(point.GetReportCount(), 2);

    // The same body without the extra byte is a whole headerless record, yet this reader has to
    // refuse it because the flag is missing.
    std::istringstream missing(FormCases()[6].bytes);
    EXPECT_EQ(point.ReadBodyWithExcludedFlag(missing), 0);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
