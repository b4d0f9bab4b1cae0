// The rows of the isotherm table: points and saturation-pressure readings merged by
// their minute, the elapsed time and increment texts and the weight percent.
#include "reports/micropore/IsothermTableRows.h"

#include <gtest/gtest.h>

#include <cmath>

namespace VESTRA_TEST_FILE {

using namespace NIsothermTable;

TEST(IsothermTableRows, ReadingsMergeByMinute)
{
    // Points at minutes 5, 12 and 20; readings at 0, 12 and 30.
    const std::vector<SIsothermTablePoint> points{{0.1, 76, 10, 5}, {0.2, 152, 20, 12}, {0.3, 228, 30, 20}};
    const std::vector<SIsothermReading> readings{{761, 0}, {762, 12}, {763, 30}};
    const std::vector<SIsothermTableRow> rows = BuildRows(points, readings, 0, 1.0, 28.01);
    ASSERT_EQ(rows.size(), 4u);
    // The reading before the first point: numbers empty, its time 00:00, no increment.
    EXPECT_TRUE(std::isnan(rows[0].relativePressure));
    EXPECT_TRUE(std::isnan(rows[0].quantity));
    EXPECT_TRUE(std::isnan(rows[0].weightPercent));
    EXPECT_EQ(rows[0].elapsed.ToUtf8(), "00:00");
    EXPECT_TRUE(rows[0].increment.IsEmpty());
    EXPECT_EQ(rows[0].saturation, 761);
    const char* elapsed[] = {"00:05", "00:12", "00:20"};
    const char* increments[] = {"0005", "0007", "0008"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i + 1].elapsed.ToUtf8(), elapsed[i]);
        EXPECT_EQ(rows[i + 1].increment.ToUtf8(), increments[i]);
        EXPECT_EQ(rows[i + 1].pressure, points[i].pressure);
    }
    EXPECT_TRUE(std::isnan(rows[1].saturation));
    EXPECT_EQ(rows[2].saturation, 762);
    EXPECT_TRUE(std::isnan(rows[3].saturation));
}

// A point that knows the p° it was reduced with shows it, also where a reading has its
// minute (that reading is the point's and gets no row of its own) and where none has.
TEST(IsothermTableRows, APointShowsThePoItWasReducedWith)
{
    const std::vector<SIsothermTablePoint> points{
        {0.1, 76, 10, 5, 761.5}, {0.2, 152, 20, 12, 762.25}, {0.3, 228, 30, 20, 762.75}};
    const std::vector<SIsothermReading> readings{{761, 0}, {762, 12}};
    const std::vector<SIsothermTableRow> rows = BuildRows(points, readings, 0, 1.0, 28.01);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].saturation, 761);
    EXPECT_EQ(rows[1].saturation, 761.5);
    EXPECT_EQ(rows[2].saturation, 762.25);
    EXPECT_EQ(rows[3].saturation, 762.75);
}

TEST(IsothermTableRows, DataModeOneWritesEveryReadingFirst)
{
    const std::vector<SIsothermTablePoint> points{{0.1, 76, 10, 5}};
    const std::vector<SIsothermReading> readings{{761, 2}, {762, 30}};
    const std::vector<SIsothermTableRow> rows = BuildRows(points, readings, 1, 1.0, 28.01);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].elapsed.ToUtf8(), "00:02");
    EXPECT_TRUE(rows[0].increment.IsEmpty());
    EXPECT_EQ(rows[1].elapsed.ToUtf8(), "00:30");
    EXPECT_EQ(rows[1].increment.ToUtf8(), "0028");
    EXPECT_EQ(rows[2].increment.ToUtf8(), "-025");
}

TEST(IsothermTableRows, ElapsedTimeAndWeightPercent)
{
    struct SCase {
        std::uint32_t minutes;
        const char* text;
    };
    for (const SCase& c : {SCase{0, "00:00"}, SCase{1, "00:01"}, SCase{5, "00:05"}, SCase{59, "00:59"}, SCase{60, "01:00"}, SCase{61, "01:01"}, SCase{6000, "100:00"}})
        EXPECT_EQ(FormatElapsedTime(c.minutes).ToUtf8(), c.text);
    EXPECT_NEAR(NIsothermTable::WeightPercent(22.414, 28.01), 2.801, 1e-12);
    EXPECT_NEAR(NIsothermTable::WeightPercent(150, 39.948), 26.734183992147763, 1e-12);
    // The factor applies to C and D alike: 250 m2/g gives 0.004, q 150 shows 0.6.
    const std::vector<SIsothermTableRow> rows = BuildRows({{0.1, 76, 150, 1}}, {}, 0, 0.004, 39.948);
    EXPECT_NEAR(rows[0].quantity, 0.6, 1e-12);
    EXPECT_NEAR(rows[0].weightPercent, NIsothermTable::WeightPercent(0.6, 39.948), 1e-15);
}

}  // namespace VESTRA_TEST_FILE
