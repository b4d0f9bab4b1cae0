/*
 * Checks the binary form of an equilibration block: the bytes Write produces, and how Read and
 * ReadBody handle three record versions. Read takes a version byte and then the body; ReadBody
 * takes the body alone, in the layout named by the version the block already holds. They fail
 * differently: a failed Read leaves a reset block, while a failed ReadBody leaves the block as it
 * was. The expected records are assembled field by field with CPointBytes, so a change of the
 * stored layout shows up as a mismatch.
 */
#include "conditions/equil/GasAdsAnalysisEquil.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/conditions/points/PointBytes.h"

namespace VESTRA_TEST_FILE {

namespace {

using Method = CGasAdsAnalysisEquil::EnumAnalysisMethod;
using SEquil = NGasAdsAnalysisEquil::SEquil;

std::string Written(const CGasAdsAnalysisEquil& block)
{
    std::ostringstream out;
    // Write, like Read and ReadBody, reports failure by returning 0.
    EXPECT_NE(block.Write(out), 0);
    return out.str();
}

std::istringstream Stream(const std::string& bytes)
{
    return std::istringstream(bytes);
}

// A block with three entries, a changed delay and method 1.
CGasAdsAnalysisEquil ThreeEntries()
{
    CGasAdsAnalysisEquil block;
    // Apart from the first interval, which is 5 in both, these settings differ from the defaults,
    // so a reset block and an unchanged one can be told apart.
    const SEquil entries[] = {{5, 0.3}, {10, 0.9}, {20, 0.5}};
    EXPECT_TRUE(block.SetEntries(entries, 3));
    block.SetHighPressureDelay(900);
    block.SetAnalysisMethod(Method::Parameter);
    block.SetMethodParameter(42);
    return block;
}

// Version 3 as a reset block with three entries written over its slots: the
// slots beyond the count keep what they held (here the fresh block's zeros).
CPointBytes ThreeEntriesBytes()
{
    CPointBytes bytes;
    // After the version byte come the count, ten slots of a 2-byte interval and an 8-byte limit,
    // and then delay, method and parameter: 2 + 10 x 10 + 6 = 108 bytes of body.
    bytes.Byte(3).U16(3);
    bytes.U16(5).F64(0.3).U16(10).F64(0.9).U16(20).F64(0.5);
    for (int slot = 3; slot < 10; ++slot)
        bytes.U16(0).F64(0.0);
    bytes.U16(900).U16(1).U16(42);
    return bytes;
}

void ExpectThreeEntries(const CGasAdsAnalysisEquil& block)
{
    // A fatal failure leaves only this helper; the calling test goes on.
    ASSERT_EQ(block.GetEntryCount(), 3);
    EXPECT_EQ(block.GetEquilInterval(0), 5);
    EXPECT_EQ(block.GetEquilPressure(1), 0.9);
    EXPECT_EQ(block.GetEquilInterval(2), 20);
    EXPECT_EQ(block.GetEquilPressure(2), 0.5);
    EXPECT_EQ(block.GetHighPressureDelay(), 900);
    EXPECT_EQ(block.GetAnalysisMethod(), Method::Parameter);
    EXPECT_EQ(block.GetMethodParameter(), 42);
}

TEST(EquilStoredFormTest, ResetBlockIsWrittenAsVersionThreeOfAllTenSlots)
{
    CGasAdsAnalysisEquil block;
    CPointBytes expected;
    expected.Byte(3).U16(1).U16(5).F64(1.0);
    for (int slot = 1; slot < 10; ++slot)
        expected.U16(0).F64(0.0);
    expected.U16(600).U16(0).U16(10);
    const std::string written = Written(block);
    EXPECT_EQ(written, expected.Str());
    // One version byte and the 108 bytes of the body make 109.
    EXPECT_EQ(written.size(), CGasAdsAnalysisEquil::kStoredSize);
    EXPECT_EQ(block.GetStoredSize(), 109u);
}

TEST(EquilStoredFormTest, BodyIsAlways108BytesWhateverTheCount)
{
    const CGasAdsAnalysisEquil block = ThreeEntries();
    EXPECT_EQ(Written(block), ThreeEntriesBytes().Str());
}

TEST(EquilStoredFormTest, VersionThreeReadsBackEverySlot)
{
    CPointBytes bytes;
    bytes.Byte(3).U16(2).U16(7).F64(0.4).U16(9).F64(0.2);
    // The slots beyond the count of 2 get values of their own, for example interval 3 and limit
    // 0.3 in slot 3, so a write that cleared them would be noticed.
    for (int slot = 2; slot < 10; ++slot)
        bytes.U16(static_cast<std::uint16_t>(slot)).F64(slot / 10.0);
    // 65535 is the largest 16-bit value and would not survive a signed 16-bit type.
    bytes.U16(1).U16(3).U16(65535);
    CGasAdsAnalysisEquil block;
    auto in = Stream(bytes.Str());
    ASSERT_NE(block.Read(in), 0);
    EXPECT_EQ(block.GetEntryCount(), 2);
    EXPECT_EQ(block.GetEquilInterval(1), 9);
    EXPECT_EQ(block.GetEquilPressure(0), 0.4);
    EXPECT_EQ(block.GetHighPressureDelay(), 1);
    EXPECT_EQ(static_cast<int>(block.GetAnalysisMethod()), 3);
    EXPECT_EQ(block.GetMethodParameter(), 65535);
    // The unused slots are kept as stored and written back unchanged.
    EXPECT_EQ(Written(block), bytes.Str());
}

TEST(EquilStoredFormTest, VersionTwoGivesOneEntryAtLimitOne)
{
    CPointBytes bytes;
    // Version 2 has no table: its body is interval, delay, method and parameter, eight bytes in
    // all.
    bytes.Byte(2).U16(15).U16(300).U16(1).U16(25);
    // Starting with three entries shows that the read itself brings the count down to 1 and sets
    // the limit to 1.0.
    CGasAdsAnalysisEquil block = ThreeEntries();
    auto in = Stream(bytes.Str());
    ASSERT_NE(block.Read(in), 0);
    EXPECT_EQ(block.GetEntryCount(), 1);
    EXPECT_EQ(block.GetEquilInterval(0), 15);
    EXPECT_EQ(block.GetEquilPressure(0), 1.0);
    EXPECT_EQ(block.GetHighPressureDelay(), 300);
    EXPECT_EQ(block.GetAnalysisMethod(), Method::Parameter);
    EXPECT_EQ(block.GetMethodParameter(), 25);
}

TEST(EquilStoredFormTest, VersionOneKeepsMethodAndParameter)
{
    CPointBytes bytes;
    // The body of version 1 ends after interval and delay, so method 1 and parameter 42, set
    // beforehand, have to survive the read.
    bytes.Byte(1).U16(45).U16(120);
    CGasAdsAnalysisEquil block = ThreeEntries();
    auto in = Stream(bytes.Str());
    ASSERT_NE(block.Read(in), 0);
    EXPECT_EQ(block.GetEntryCount(), 1);
    EXPECT_EQ(block.GetEquilInterval(0), 45);
    EXPECT_EQ(block.GetEquilPressure(0), 1.0);
    EXPECT_EQ(block.GetHighPressureDelay(), 120);
    EXPECT_EQ(block.GetAnalysisMethod(), Method::Parameter);
    EXPECT_EQ(block.GetMethodParameter(), 42);
}

void ExpectReset(const CGasAdsAnalysisEquil& block)
{
    EXPECT_EQ(block.GetEntryCount(), 1);
    EXPECT_EQ(block.GetEquilInterval(0), 5);
    EXPECT_EQ(block.GetEquilPressure(0), 1.0);
    EXPECT_EQ(block.GetHighPressureDelay(), 600);
    EXPECT_EQ(block.GetAnalysisMethod(), Method::Interval);
    EXPECT_EQ(block.GetMethodParameter(), 10);
}

TEST(EquilStoredFormTest, UnknownVersionsResetTheBlock)
{
    for (std::uint8_t version : {std::uint8_t{0}, std::uint8_t{4}, std::uint8_t{255}}) {
        SCOPED_TRACE(static_cast<int>(version));
        // Everything after the version byte is a valid version 3 body, so the refusal can only
        // come from the version. 0 and 4 lie directly on either side of the known ones.
        std::string bytes = ThreeEntriesBytes().Str();
        bytes[0] = static_cast<char>(version);
        CGasAdsAnalysisEquil block = ThreeEntries();
        auto in = Stream(bytes);
        EXPECT_EQ(block.Read(in), 0);
        EXPECT_TRUE(in.fail()) << "the block list stops here";
        ExpectReset(block);
    }
}

// Gives a block the content of ThreeEntries without touching its version member.
void FillThreeEntries(CGasAdsAnalysisEquil& block)
{
    const SEquil entries[] = {{5, 0.3}, {10, 0.9}, {20, 0.5}};
    ASSERT_TRUE(block.SetEntries(entries, 3));
    block.SetHighPressureDelay(900);
    block.SetAnalysisMethod(Method::Parameter);
    block.SetMethodParameter(42);
}

// Every cut of every version's body is refused before the block changes. The
// block first reads the whole record, so that its version member names the
// layout the body is read in.
TEST(EquilStoredFormTest, TruncatedBodiesAreRefusedAndChangeNothing)
{
    CPointBytes v1, v2;
    v1.Byte(1).U16(45).U16(120);
    v2.Byte(2).U16(15).U16(300).U16(0).U16(25);
    for (const std::string& record : {ThreeEntriesBytes().Str(), v2.Str(), v1.Str()}) {
        // length counts body bytes and stops one short of the full body: 0 to 107 for version 3, 0
        // to 7 for version 2 and 0 to 3 for version 1.
        for (std::size_t length = 0; length + 1 < record.size(); ++length) {
            SCOPED_TRACE(testing::Message() << "version " << int(record[0]) << ", " << length << " bytes");
            CGasAdsAnalysisEquil block;
            auto whole = Stream(record);
            ASSERT_NE(block.Read(whole), 0);
            // Reading the whole record has replaced the content, so the known values are put back
            // before the cut body is tried.
            FillThreeEntries(block);
            // Starts at 1 because ReadBody does not expect the version byte.
            auto cut = Stream(record.substr(1, length));
            EXPECT_EQ(block.ReadBody(cut), 0);
            ExpectThreeEntries(block);
        }
    }
}

TEST(EquilStoredFormTest, TruncatedRecordReadResetsTheBlock)
{
    const std::string record = ThreeEntriesBytes().Str();
    CGasAdsAnalysisEquil block = ThreeEntries();
    // One missing byte at the very end is enough to lose all the entries read before it.
    auto in = Stream(record.substr(0, record.size() - 1));
    EXPECT_EQ(block.Read(in), 0);
    EXPECT_TRUE(in.fail());
    ExpectReset(block);
}

TEST(EquilStoredFormTest, CountOutsideTheTenSlotsIsRefused)
{
    // 0 and 11 are the nearest counts outside the valid range of 1 to 10.
    for (std::uint16_t count : {std::uint16_t{0}, std::uint16_t{11}, std::uint16_t{0xFFFF}}) {
        SCOPED_TRACE(count);
        std::string body = ThreeEntriesBytes().Str().substr(1);
        // The count is stored low byte first, so 11 becomes 0B 00.
        body[0] = static_cast<char>(count & 0xFF);
        body[1] = static_cast<char>(count >> 8);
        CGasAdsAnalysisEquil block = ThreeEntries();
        auto in = Stream(body);
        EXPECT_EQ(block.ReadBody(in), 0);
        EXPECT_TRUE(in.fail()) << "every byte arrived, but what follows cannot be placed";
        ExpectThreeEntries(block);
    }
}

// Readers that pass an index beyond the ten slots read the last slot, never memory
// past the table.
TEST(EquilStoredFormTest, IndicesBeyondTheTenSlotsStayInside)
{
    CPointBytes bytes;
    bytes.Byte(3).U16(10);
    // Slot 9 gets interval 10 and a limit found in no other slot, so a read that lands there can
    // be recognised.
    for (int slot = 0; slot < 10; ++slot)
        bytes.U16(static_cast<std::uint16_t>(slot + 1)).F64(0.1 * (slot + 1));
    bytes.U16(600).U16(0).U16(10);
    CGasAdsAnalysisEquil block;
    auto in = Stream(bytes.Str());
    ASSERT_NE(block.Read(in), 0);
    ASSERT_EQ(block.GetEntryCount(), 10);
    // 10 is the first index past the table and 0xFFFF the largest an unsigned short can hold.
    for (const unsigned short index : {10, 11, 0xFFFF}) {
        EXPECT_EQ(block.GetEquilInterval(index), 10) << index;
        EXPECT_EQ(block.GetEquilPressure(index), block.GetEquilPressure(9)) << index;
        // Comparing addresses shows that the reference is to the last slot itself, not to a copy
        // with equal values.
        EXPECT_EQ(&block.GetEntry(index), &block.GetEntry(9)) << index;
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
