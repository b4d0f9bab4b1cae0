/*
 * Checks how the backfill settings are stored and how their gas is found among the six inlets.
 * Expected records are built field by field with CBytes and compared with what the block writes,
 * or fed to it through a string stream. Versions 1 and 2 can be read, but writing gives version 3.
 * A refused record must leave the block as Reset does, which differs from a newly constructed
 * block in the gas name.
 */
#include "conditions/dosing/GasAdsAnalysisBackf.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "DosingBytes.h"

namespace VESTRA_TEST_FILE {

namespace {

using dosing_test::CBytes;

// Each write also checks that GetStoredSize agrees with the bytes really produced.
std::string Written(const CGasAdsAnalysisBackf& block)
{
    std::ostringstream out;
    EXPECT_TRUE(block.Write(out));
    EXPECT_EQ(out.str().size(), block.GetStoredSize());
    return out.str();
}

bool ReadFrom(CGasAdsAnalysisBackf& block, const std::string& bytes)
{
    std::istringstream in(bytes);
    return block.Read(in) != 0;
}

std::string Version3(std::int16_t on, std::int16_t gasOn, const std::u16string& name)
{
    return CBytes().U8(3).I16(on).I16(gasOn).Text(name).Str();
}

// The name goes in as raw bytes without a length, so the caller must pass exactly 16 for a valid
// record; a shorter string makes a truncated one.
std::string Version2(const std::string& sixteen)
{
    return CBytes().U8(2).I16(0).I16(1).Raw(sixteen).Str();
}

TEST(BackfStoredForm, ConstructionAndReset)
{
    CGasAdsAnalysisBackf block(nullptr, nullptr);
    EXPECT_EQ(block.BackfillOn, 1);
    EXPECT_EQ(block.BackfillGasOn, 1);
    EXPECT_TRUE(block.BackfillGasName.IsEmpty());
    // The version and two flags take 5 bytes, which leaves 7 for the empty name.
    EXPECT_EQ(block.GetStoredSize(), 7u + 5u);
    EXPECT_EQ(Written(block), Version3(1, 1, u""));
    block.BackfillOn = 0;
    block.Reset();
    EXPECT_EQ(block.BackfillOn, 1);
    EXPECT_EQ(block.BackfillGasName, CStr(u"N2"));
    EXPECT_EQ(Written(block), Version3(1, 1, u"N2"));
}

TEST(BackfStoredForm, VersionThreeRoundTrip)
{
    const std::string bytes = Version3(0, 1, u"Krypton");
    CGasAdsAnalysisBackf block(nullptr, nullptr);
    ASSERT_TRUE(ReadFrom(block, bytes));
    EXPECT_EQ(block.BackfillOn, 0);
    EXPECT_EQ(block.BackfillGasName, CStr(u"Krypton"));
    EXPECT_EQ(Written(block), bytes);
}

TEST(BackfStoredForm, OlderVersionsGiveTheNameAndWriteVersionThree)
{
    struct SCase {
        std::string bytes;
        std::u16string name;
    };
    // Version 1 stores a number for the gas, here 0 for He and 5 for N2. Version 2 stores 16
    // characters: zero padding is dropped, and a name filling all 16 has no terminator and must
    // still be read whole.
    const SCase cases[] = {
        {CBytes().U8(1).I16(0).I16(1).U16(0).Str(), u"He"},
        {CBytes().U8(1).I16(0).I16(1).U16(5).Str(), u"N2"},
        {Version2(std::string("Ar").append(14, '\0')), u"Ar"},
        {Version2("ABCDEFGHIJKLMNOP"), u"ABCDEFGHIJKLMNOP"},
    };
    for (const SCase& c : cases) {
        CGasAdsAnalysisBackf block(nullptr, nullptr);
        ASSERT_TRUE(ReadFrom(block, c.bytes));
        EXPECT_EQ(block.BackfillGasName, CStr(c.name.c_str()));
        EXPECT_EQ(Written(block), Version3(0, 1, c.name));
    }
}

// A record that cannot be read leaves the block at its reset values, not half read.
TEST(BackfStoredForm, DamagedRecordsAreRefusedAndResetTheBlock)
{
    std::vector<std::string> damaged = {
        std::string(),
        CBytes().U8(4).I16(0).I16(0).Text(u"He").Str(),
        CBytes().U8(0).I16(0).I16(0).Text(u"He").Str(),
        CBytes().U8(1).I16(0).I16(1).U8(0).Str(),
        Version2("Ar"),
    };
    const std::string whole = Version3(0, 0, u"Xenon");
    // Starts at 1 because the empty record is already in the list.
    for (std::size_t cut = 1; cut < whole.size(); ++cut)
        damaged.push_back(whole.substr(0, cut));
    CGasAdsAnalysisBackf block(nullptr, nullptr);
    for (const std::string& bytes : damaged) {
        // A good record is loaded before each damaged one, so the block holds 0 and Ar. Without it
        // the block would still be at its reset values from the previous round, and a missing
        // reset would go unnoticed.
        ASSERT_TRUE(ReadFrom(block, Version3(0, 1, u"Ar")));
        std::istringstream in(bytes);
        EXPECT_EQ(block.Read(in), 0) << bytes.size();
        EXPECT_TRUE(in.fail()) << bytes.size() << ": the block list stops here";
        EXPECT_EQ(Written(block), Version3(1, 1, u"N2")) << bytes.size();
    }
}

}  // namespace

namespace {

TEST(BackfInlets, IndexAndMissingGas)
{
    const std::array<CStr, 6> inlets = {CStr(u"He"), CStr(u"N2"), CStr(u"Ar"), CStr(), CStr(u"CO2"), CStr(u"Kr")};
    CGasAdsAnalysisBackf block(nullptr, nullptr);
    struct SCase {
        const char16_t* name;
        std::int16_t on, gasOn;
        int index;
        bool lacks;
    };
    // Names match whatever their case: "ar" finds inlet 2. An absent gas also gives index 0, the
    // same as He, so only LacksInletGas tells them apart. An empty name does not match the empty
    // inlet 3. Either flag alone is enough to report a missing gas; with both at 0, the absent Xe
    // is not reported.
    const SCase cases[] = {
        {u"ar", 1, 1, 2, false}, {u"KR", 0, 1, 5, false}, {u"Xe", 1, 0, 0, true},
        {u"", 0, 1, 0, true},    {u"Xe", 0, 0, 0, false}, {u"He", 1, 1, 0, false},
    };
    for (const SCase& c : cases) {
        block.BackfillGasName = CStr(c.name);
        block.BackfillOn = c.on;
        block.BackfillGasOn = c.gasOn;
        EXPECT_EQ(block.GetInletIndex(inlets), c.index) << CStr(c.name);
        EXPECT_EQ(block.LacksInletGas(inlets), c.lacks) << CStr(c.name);
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
