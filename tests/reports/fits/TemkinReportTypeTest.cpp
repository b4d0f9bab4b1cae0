// The Temkin report type's identity, defaults and stored record: the current record
// byte by byte, older versions with their layout levels, the plausibility test against
// what the options editor accepts, and the options listing.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "reports/fits/TemkinReportType.h"
#include "tests/reports/fits/TemkinRecordBytes.h"

namespace VESTRA_TEST_FILE {

namespace {

// Gives the exact bytes of the record, zero bytes included, so that it can be compared as a
// string.
std::string Stored(const CTemkinReportType& temkin)
{
    std::ostringstream out;
    temkin.Write(out);
    return out.str();
}

// Tells whether the type accepted the record. What the type holds after a refusal is for the
// caller to check.
bool ReadInto(CTemkinReportType& temkin, const std::string& bytes)
{
    std::istringstream in(bytes);
    return temkin.Read(in) != 0;
}

// Compares the scaling options, the page switches and the pressure range's upper end. The limits
// of the two plots and auxFlags take no part in it.
bool IsDefault(const CTemkinReportType& t)
{
    return t.useMonolayerCapacity == 0 && t.monolayerCapacity.GetValue() == 1.0 && t.useReferenceHeat == 0 &&
           t.referenceHeat.GetValue() == 1.0 && t.showResults == 1 && t.showTemkinPlot == 1 &&
           t.showIsothermPlot == 0 && t.GetPressureRange()->GetMax() == 1000.0 &&
           t.GetPressureRange()->IsAbsolute();
}

}  // namespace

TEST(TemkinReportType, IdentityAndDefaults)
{
    CTemkinReportType temkin(nullptr, 0);
    EXPECT_EQ(temkin.GetBlockId(), 325);
    EXPECT_EQ(temkin.GetReportNumber(), 114);
    EXPECT_EQ(temkin.GetEditorTemplateId(), 5272u);
    EXPECT_EQ(temkin.GetName().ToUtf8(), "Temkin Report");
    EXPECT_EQ(temkin.GetTypeName().ToUtf8(), "TemkinReportType");
    EXPECT_TRUE(IsDefault(temkin));
    EXPECT_EQ(temkin.GetPageCount(), 2);
    EXPECT_FALSE(temkin.UsesAllDataItems());
    // CreateInstance() returns a new object that the caller owns. The cast makes sure that it is
    // of this type and not just of a base type.
    std::unique_ptr<CReportType> copy(temkin.CreateInstance(nullptr));
    EXPECT_NE(dynamic_cast<CTemkinReportType*>(copy.get()), nullptr);
}

TEST(TemkinReportType, DefaultRecordIs146Bytes)
{
    CTemkinReportType temkin(nullptr, 0);
    CTemkinRecordBytes expected;
    // The record in order: a version byte, flag and value of the capacity, flag and value of the
    // heat, the two page switches (25 bytes so far), the Temkin plot (47), the isotherm switch (2)
    // and its plot (47), three auxiliary flags (6) and the range (19), 146 in all.
    expected.U8(3).U16(0).F64(1.0).U16(0).F64(1.0).U16(1).U16(1).DefaultPlot().U16(0).DefaultPlot();
    expected.U16(1).U16(0).U16(0).Range(0, 1000);
    EXPECT_EQ(expected.Str().size(), 146u);
    // The announced size and the bytes really written are computed separately and have to agree.
    EXPECT_EQ(temkin.GetStoredSize(), 146u);
    EXPECT_EQ(Stored(temkin), expected.Str());
}

// Level 2 adds the isotherm plot with its switch and level 3 the auxiliary flags, while version 1
// keeps the range as two plain doubles. What a record lacks stays at its default: switch 0 and
// flags 1, 0, 0.
TEST(TemkinReportType, OlderVersionsAndLayoutLevels)
{
    struct SCase {
        const char* what;
        std::uint8_t version, layout;
        bool isothermPlot, auxFlags, rangeRecord;
        std::uint16_t expectedIsotherm;
        std::array<std::uint16_t, 3> expectedAux;
    } cases[] = {
        {"v3", 3, 3, true, true, true, 1, {0, 1, 1}},
        {"v2 level 3", 2, 3, true, true, true, 1, {0, 1, 1}},
        {"v2 level 2", 2, 2, true, false, true, 1, {1, 0, 0}},
        {"v2 level 1", 2, 1, false, false, true, 0, {1, 0, 0}},
        {"v1 level 3, range as two f64", 1, 3, true, true, false, 1, {0, 1, 1}},
        {"v1 level 1", 1, 1, false, false, false, 0, {1, 0, 0}},
    };
    for (const auto& c : cases) {
        CTemkinRecordBytes bytes = CTemkinRecordBytes::Head(c.version, c.layout);
        // The parts are appended in the order in which they are read. A part put in or left out
        // wrongly would shift all that follows, which the range's 5 and 600 at the end would show.
        bytes.Plot(0, 1, -2, 5, 6, 900);
        if (c.isothermPlot)
            bytes.U16(1).Plot(0, 0, 10, 0, 700, 50);
        if (c.auxFlags)
            bytes.U16(0).U16(1).U16(1);
        if (c.rangeRecord)
            bytes.Range(5, 600);
        else
            bytes.F64(5).F64(600);
        CTemkinReportType temkin(nullptr, 0);
        ASSERT_TRUE(ReadInto(temkin, bytes.Str())) << c.what;
        EXPECT_EQ(temkin.monolayerCapacity.GetValue(), 2.0) << c.what;
        EXPECT_EQ(temkin.referenceHeat.GetValue(), 4.0) << c.what;
        EXPECT_EQ(temkin.showResults, 0) << c.what;
        EXPECT_EQ(temkin.temkinPlot.GetMinimum().X(), -2.0) << c.what;
        EXPECT_EQ(temkin.temkinPlot.GetMaximum().Y(), 900.0) << c.what;
        EXPECT_EQ(temkin.showIsothermPlot, c.expectedIsotherm) << c.what;
        EXPECT_EQ(temkin.auxFlags, c.expectedAux) << c.what;
        EXPECT_EQ(temkin.GetPressureRange()->GetMin(), 5.0) << c.what;
        EXPECT_EQ(temkin.GetPressureRange()->GetMax(), 600.0) << c.what;
        // Two plain doubles carry no kind of pressure, so for version 1 the range must be absolute
        // by itself.
        EXPECT_TRUE(temkin.GetPressureRange()->IsAbsolute()) << c.what;
    }
}

// The limits themselves are accepted: x from -12 to 7 and y from -10000 to 10000 pass, while y =
// 10001 does not. One value outside resets the options read up to there, not just that value.
TEST(TemkinReportType, PlausibilityFollowsWhatTheEditorAccepts)
{
    struct SCase {
        const char* what;
        double capacity, heat, x0, y0, x1, y1;
        bool reset;
    } cases[] = {
        {"inside", 2, 4, -2, 5, 6, 900, false},
        {"negative y the editor takes", 2, 4, -2, -5000, 6, 900, false},
        {"y limits of the editor", 2, 4, -12, -10000, 7, 10000, false},
        {"y above 10000", 2, 4, -2, 5, 6, 10001, true},
        {"y below -10000", 2, 4, -2, -10001, 6, 900, true},
        {"x below -12", 2, 4, -12.5, 5, 6, 900, true},
        {"capacity 0", 0, 4, -2, 5, 6, 900, true},
        {"heat 2000", 2, 2000, -2, 5, 6, 900, true},
    };
    for (const auto& c : cases) {
        CTemkinRecordBytes bytes = CTemkinRecordBytes::Head(3, 3, c.capacity, c.heat);
        bytes.Plot(0, 1, c.x0, c.y0, c.x1, c.y1).U16(1).DefaultPlot().U16(0).U16(1).U16(1).Range(5, 600);
        CTemkinReportType temkin(nullptr, 0);
        ASSERT_TRUE(ReadInto(temkin, bytes.Str())) << c.what;
        // The records hold a capacity of 2 or 0, so a capacity of 1.0 can come from nothing but
        // the defaults.
        EXPECT_EQ(temkin.monolayerCapacity.GetValue() == 1.0 && temkin.useMonolayerCapacity == 0, c.reset) << c.what;
        // What follows the plausibility test is read over the defaults either way.
        EXPECT_EQ(temkin.showIsothermPlot, 1) << c.what;
        EXPECT_EQ(temkin.GetPressureRange()->GetMax(), 600.0) << c.what;
    }
}

TEST(TemkinReportType, UnreadableRecordsGiveTheDefaults)
{
    // The values differ from the defaults, so a part kept from a refused record would show. The
    // isotherm plot takes bytes 74 to 120, which puts the cut at 100 inside it.
    CTemkinRecordBytes full = CTemkinRecordBytes::Head(3, 3);
    full.Plot(0, 1, -2, 5, 6, 900).U16(1).DefaultPlot().U16(0).U16(1).U16(1).Range(5, 600);
    struct SCase {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"version 0", std::string(1, '\0') + full.Str().substr(1)},
        {"version 4", std::string(1, '\4') + full.Str().substr(1)},
        {"cut in the isotherm plot", full.Str().substr(0, 100)},
        {"cut in the range", full.Str().substr(0, full.Str().size() - 3)},
        {"plot of version 9", [&] {
             std::string b = full.Str();
             b[25] = 9;  // the Temkin plot's version byte
             return b;
         }()},
        {"range of version 9", [&] {
             std::string b = full.Str();
             // The range is the last part and 19 bytes long, so its version byte is found by
             // counting from the end.
             b[b.size() - 19] = 9;
             return b;
         }()},
    };
    for (const auto& c : cases) {
        CTemkinReportType temkin(nullptr, 0);
        // Changed beforehand, so the defaults must really be put back and not merely be left
        // alone.
        temkin.showResults = 0;
        ReadInto(temkin, c.bytes);
        EXPECT_TRUE(IsDefault(temkin)) << c.what;
    }
}

}  // namespace VESTRA_TEST_FILE
