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

// p° measured for each point: one reading before the first point, then one with each
// point. The reading taken before the first point is the table's first row, alone, on
// every run: whether it shares its minute with the first point or not, whether the run
// reaches a second minute or not; every point shows its own reading and no other row is
// added or lost. Points (minute, reading): the expected rows are written out by hand.
TEST(IsothermTableRows, TheReadingBeforeTheFirstPointIsTheFirstRowOnEveryRun)
{
    struct SCase {
        const char* name;
        std::vector<std::uint32_t> pointMinutes;
        std::vector<std::uint32_t> readingMinutes;  // the first one before the first point
        std::vector<const char*> elapsed;           // every row
        std::vector<const char*> increments;
        std::vector<double> saturations;  // 700 + the reading's index
    };
    const SCase cases[] = {
        // The shape: three points in the first minute, then two in the second.
        {"a run past its first minute", {0, 0, 0, 1, 1}, {0, 0, 0, 0, 1, 1},
         {"00:00", "00:00", "00:00", "00:00", "00:01", "00:01"},
         {"", "0000", "0000", "0000", "0001", "0000"},
         {700, 701, 702, 703, 704, 705}},
        // Every point in the first minute: the last reading is the last point's.
        {"a run within its first minute", {0, 0, 0}, {0, 0, 0, 0}, {"00:00", "00:00", "00:00", "00:00"},
         {"", "0000", "0000", "0000"}, {700, 701, 702, 703}},
        // The first point minutes after the reading before it.
        {"a first point at minute 5", {5, 5, 7}, {0, 5, 5, 7}, {"00:00", "00:05", "00:05", "00:07"},
         {"", "0005", "0000", "0002"}, {700, 701, 702, 703}},
    };
    for (const SCase& c : cases) {
        std::vector<SIsothermTablePoint> points;
        for (std::size_t i = 0; i < c.pointMinutes.size(); ++i)
            points.push_back({0.1 * static_cast<double>(i + 1), 76.0 * static_cast<double>(i + 1), 10, c.pointMinutes[i]});
        std::vector<SIsothermReading> readings;
        for (std::size_t i = 0; i < c.readingMinutes.size(); ++i)
            readings.push_back({700.0 + static_cast<double>(i), c.readingMinutes[i]});
        const std::vector<SIsothermTableRow> rows = BuildRows(points, readings, 0, 1.0, 28.01);
        ASSERT_EQ(rows.size(), points.size() + 1) << c.name;
        // The reading's row first, its numbers empty; then each point with its own reading.
        EXPECT_TRUE(std::isnan(rows[0].relativePressure)) << c.name;
        EXPECT_TRUE(std::isnan(rows[0].pressure)) << c.name;
        EXPECT_TRUE(std::isnan(rows[0].quantity)) << c.name;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            EXPECT_EQ(rows[r].elapsed.ToUtf8(), c.elapsed[r]) << c.name << ", row " << r;
            EXPECT_EQ(rows[r].increment.ToUtf8(), c.increments[r]) << c.name << ", row " << r;
            EXPECT_EQ(rows[r].saturation, c.saturations[r]) << c.name << ", row " << r;
            if (r > 0) {
                EXPECT_EQ(rows[r].pressure, 76.0 * static_cast<double>(r)) << c.name << ", row " << r;
            }
        }
    }
}

// A later minute with a reading more than it has points puts that reading first, as the
// first minute does (a reading row after minute 0 shows no increment).
TEST(IsothermTableRows, AReadingMoreThanItsMinutesPointsComesBeforeThem)
{
    const std::vector<SIsothermTablePoint> points{{0.1, 76, 10, 0}, {0.2, 152, 20, 3}, {0.3, 228, 30, 3}};
    const std::vector<SIsothermReading> readings{{700, 0}, {701, 0}, {702, 3}, {703, 3}, {704, 3}};
    const std::vector<SIsothermTableRow> rows = BuildRows(points, readings, 0, 1.0, 28.01);
    ASSERT_EQ(rows.size(), 5u);
    const double pressures[] = {NAN, 76, NAN, 152, 228};
    const double saturations[] = {700, 701, 702, 703, 704};
    const char* increments[] = {"", "0000", "", "0000", "0000"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(std::isnan(rows[i].pressure), std::isnan(pressures[i])) << i;
        if (!std::isnan(pressures[i])) {
            EXPECT_EQ(rows[i].pressure, pressures[i]) << i;
        }
        EXPECT_EQ(rows[i].saturation, saturations[i]) << i;
        EXPECT_EQ(rows[i].increment.ToUtf8(), increments[i]) << i;
    }
}

// A point excluded from the report takes its reading along: no row for either, and the
// points after it keep their own readings.
TEST(IsothermTableRows, AnExcludedPointTakesItsReadingAlong)
{
    std::vector<SIsothermTablePoint> points{{0.1, 76, 10, 0}, {0.2, 152, 20, 0}, {0.3, 228, 30, 0}, {0.4, 304, 40, 2}};
    points[1].excluded = true;
    const std::vector<SIsothermReading> readings{{700, 0}, {701, 0}, {702, 0}, {703, 0}, {704, 2}};
    const std::vector<SIsothermTableRow> rows = BuildRows(points, readings, 0, 1.0, 28.01);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_TRUE(std::isnan(rows[0].pressure));
    EXPECT_EQ(rows[0].saturation, 700);
    const double pressures[] = {76, 228, 304};
    const double saturations[] = {701, 703, 704};
    const char* increments[] = {"0000", "0000", "0002"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i + 1].pressure, pressures[i]) << i;
        EXPECT_EQ(rows[i + 1].saturation, saturations[i]) << i;
        EXPECT_EQ(rows[i + 1].increment.ToUtf8(), increments[i]) << i;
    }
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
