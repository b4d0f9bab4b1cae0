/*
 * Tests the smoothing setting: how a value selects one of fifteen entries, and how records of
 * three versions are read. The type is an index into the values, and entry 14 holds the user's own
 * value. Read passes a record through a fresh setting, and kDefaults is the reference for both the
 * defaults and the stored form.
 */
#include "calc/dft/DFTRegularization.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/support/LittleEndianBytes.h"

namespace VESTRA_TEST_FILE {

namespace {

// Indexed by type: entry 0 is no smoothing value, 1 to 13 are the presets in rising order, and 14
// is the user value, 0.2 until one is set.
const double kDefaults[15] = {0,    0.00001, 0.0000316, 0.0001, 0.000316, 0.001, 0.00316, 0.01,
                              0.0316, 0.1,   0.316,     1,      3.16,     10,    0.2};

CDFTRegularization Read(const std::string& bytes)
{
    CDFTRegularization setting;
    std::istringstream in(bytes);
    setting.Read(in);
    return setting;
}

TEST(DFTRegularizationTest, DefaultsAndTheirStoredForm)
{
    const CDFTRegularization setting;
    EXPECT_EQ(setting.GetType(), 0);
    EXPECT_EQ(setting.GetValue(), 0.0);
    EXPECT_TRUE(setting.IsWeighted());
    for (unsigned i = 0; i < 15; ++i)
        EXPECT_EQ(setting.GetValueAt(i), kDefaults[i]) << i;
    // An index past the last entry gives 0 and reads nothing beyond the values.
    EXPECT_EQ(setting.GetValueAt(15), 0.0);

    CLittleEndianBytes expected;
    expected.U8(3).U16(0);
    for (double v : kDefaults)
        expected.F64(v);
    expected.U16(1);
    // The version byte, the type, fifteen values and the weighting: 1 + 2 + 15 * 8 + 2 = 125.
    ASSERT_EQ(expected.Size(), 125u);
    std::ostringstream out;
    setting.Write(out);
    EXPECT_EQ(out.str(), expected.Str());
    EXPECT_EQ(setting.GetStoredSize(), 125u);
}

TEST(DFTRegularizationTest, TheValueChoosesItsEntry)
{
    struct SCase {
        double value;
        std::uint16_t type;
        double user;
    };
    // A value that meets a preset, with a small tolerance (0.031600001 is still entry 8), selects
    // it and leaves the user value at 0.2. Otherwise it goes into entry 14 without its sign, so
    // -0.05 becomes 0.05.
    const SCase cases[] = {
        {0.0316, 8, 0.2}, {0, 0, 0.2}, {10, 13, 0.2}, {0.05, 14, 0.05}, {-0.05, 14, 0.05}, {0.031600001, 8, 0.2},
    };
    for (const SCase& c : cases) {
        const CDFTRegularization setting(c.value);
        EXPECT_EQ(setting.GetType(), c.type) << c.value;
        EXPECT_EQ(setting.GetValueAt(14), c.user) << c.value;
    }
}

TEST(DFTRegularizationTest, OlderRecords)
{
    // Version 1: five values; the value at the type becomes the user value.
    CLittleEndianBytes v1;
    // Type 3 points at 1e-4, which becomes the user value even though preset 3 has the same
    // number. The other four values are dropped, so entry 1 is the default again and not 2e-4.
    v1.U8(1).U16(3).F64(0).F64(2e-4).F64(3e-4).F64(1e-4).F64(5e-4);
    const CDFTRegularization one = Read(v1.Str());
    EXPECT_EQ(one.GetType(), 14);
    EXPECT_EQ(one.GetValue(), 1e-4);
    EXPECT_EQ(one.GetValueAt(1), kDefaults[1]);
    EXPECT_FALSE(one.IsWeighted());

    // Version 2: fifteen values and the type, no weighting.
    CLittleEndianBytes v2;
    // The values of a version 2 record replace the defaults: entry 5 is 2.5 and entry 14 is 7.0.
    v2.U8(2).U16(5);
    for (int i = 0; i < 15; ++i)
        v2.F64(i * 0.5);
    const CDFTRegularization two = Read(v2.Str());
    EXPECT_EQ(two.GetType(), 5);
    EXPECT_EQ(two.GetValue(), 2.5);
    EXPECT_EQ(two.GetValueAt(14), 7.0);
    EXPECT_FALSE(two.IsWeighted());

    // A type above 14 reads as 0, in every version.
    CLittleEndianBytes v3;
    v3.U8(3).U16(20);
    for (double v : kDefaults)
        v3.F64(v);
    v3.U16(0);
    const CDFTRegularization three = Read(v3.Str());
    EXPECT_EQ(three.GetType(), 0);
    EXPECT_FALSE(three.IsWeighted());
    CLittleEndianBytes v1High;
    // Type 20 is first taken as 0, so the value at entry 0, 0.5, becomes the user value.
    v1High.U8(1).U16(20).F64(0.5).F64(2e-4).F64(3e-4).F64(1e-4).F64(5e-4);
    EXPECT_EQ(Read(v1High.Str()).GetValue(), 0.5);

    // Versions 0 and 4, and a short record: the defaults.
    for (const std::string& bytes : {std::string("\x00\x08\x00", 3), std::string("\x04\x08\x00", 3),
                                     v3.Str().substr(0, 60)}) {
        // Starts away from the defaults, with a user value and no weighting, so the checks prove
        // that a refused record resets the setting. The type 8 in the first two records must not
        // come through either.
        CDFTRegularization setting(0.05);
        setting.SetWeighted(false);
        std::istringstream in(bytes);
        EXPECT_EQ(setting.Read(in), 0);
        EXPECT_EQ(setting.GetType(), 0);
        EXPECT_EQ(setting.GetValueAt(14), 0.2);
        EXPECT_TRUE(setting.IsWeighted());
    }
}

TEST(DFTRegularizationTest, Text)
{
    const CDFTRegularization setting(0.0316);
    EXPECT_NE(setting.GetText().ToUtf8().find("0.03160"), std::string::npos) << setting.GetText().ToUtf8();
    EXPECT_NE(setting.GetText().ToUtf8().find("Smoothing"), std::string::npos);
    CDFTRegularization unknown;
    // Type 15 is one past the last entry and has no text.
    unknown.SetType(15);
    EXPECT_TRUE(unknown.GetText().IsEmpty());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
