// The rows a graph or table item shows: the Check list's cases, with the graph plotting
// whole steps and the table also listing the row of a last partial step.
#include <gtest/gtest.h>

#include "service/items/ScrRowWindow.h"
#include "service/rows/ScrCollTableData.h"
#include "tests/service/items/ScrItemFixture.h"

namespace VESTRA_TEST_FILE {

using namespace scr_items;

namespace {

// Checks which rows ScrSelectRows picks from a table for a given window. A range runs from `start`
// up to but not including `end`, and WholeSteps counts the full steps inside it. The tests cover
// counts from either end, start and end times, steps, and times outside the recording.
struct SCase {
    const char* name;
    SScrRowWindow window;
    std::uint32_t start;
    std::uint32_t end;
    std::uint32_t wholeSteps;
};

// A countMode of 1 takes rows from the end and 0 from the beginning. The other fields keep the
// struct's defaults, among them the count of 2,000 that the cases rely on.
SScrRowWindow Window(std::uint16_t step, std::uint16_t countMode = 1)
{
    SScrRowWindow window;
    window.step = step;
    window.countMode = countMode;
    return window;
}

}  // namespace

TEST(ScrRowWindow, FiveThousandRowsASecondApart)
{
    const auto data = SecondRows(5000);
    SScrRowWindow ended = Window(1);
    ended.useStart = 1;
    ended.startMinutes = 10.0;  // row 600
    ended.useEnd = 1;
    ended.endMinutes = 5.0;  // before the start
    SScrRowWindow recorded = Window(1, 0);
    recorded.useEnd = 1;
    recorded.endMinutes = 1.0;
    recorded.timesFromFirstRow = 0;
    const SCase cases[] = {
        {"defaults: the last 2,000", Window(1), 3000, 5000, 2000},
        {"step 3: 5,000 is not above 6,000", Window(3), 0, 5000, 1666},
        {"step 0 counts as 1", Window(0), 3000, 5000, 2000},
        {"the first 2,000", Window(1, 0), 0, 2000, 2000},
        {"an end before the start gives nothing", ended, 600, 600, 0},
        {"an end at a recorded minute", recorded, 0, 60, 60},
    };
    // The count is in steps, not rows: 2,000 steps of 3 need 6,000 rows, so all 5,000 are taken
    // and 5000 / 3 leaves 1,666 whole steps.
    for (const SCase& c : cases) {
        const SScrRowRange range = ScrSelectRows(c.window, data->GetTable(0));
        EXPECT_EQ(range.start, c.start) << c.name;
        EXPECT_EQ(range.end, c.end) << c.name;
        EXPECT_EQ(range.WholeSteps(), c.wholeSteps) << c.name;
    }
}

TEST(ScrRowWindow, StartTwoMinutesFromTheFirstOfRowsEverySevenSeconds)
{
    std::vector<scr_stats::SRow> rows;
    for (int r = 0; r < 40; ++r)
        rows.push_back({(50.0 + 7.0 * r) / 60.0, {static_cast<float>(r)}});
    const auto data = scr_stats::TableOf(rows);
    SScrRowWindow window = Window(1, 0);
    window.firstCount = 10;
    window.useStart = 1;
    window.startMinutes = 2.0;
    const SScrRowRange range = ScrSelectRows(window, data->GetTable(0));
    // Row 17 is 119 seconds after the first row and row 18 is 126, so 18 is the first at or past
    // 120. Measured by recorded time it would be row 10, at 50 + 70 seconds. The ten rows are then
    // counted from that start.
    EXPECT_EQ(range.start, 18u);
    EXPECT_EQ(range.end, 28u);
}

// C++ leaves the conversion of 1e300 to an integer undefined, so such times have to be bounded
// before they become row numbers.
TEST(ScrRowWindow, TimesTheRecordCannotMeanAreHeldAtTheEnds)
{
    const auto data = SecondRows(10);
    SScrRowWindow window = Window(1);
    window.useStart = 1;
    window.startMinutes = -5.0;
    window.useEnd = 1;
    window.endMinutes = 1e300;
    const SScrRowRange range = ScrSelectRows(window, data->GetTable(0));
    EXPECT_EQ(range.start, 0u);
    EXPECT_EQ(range.end, 10u);
}

}  // namespace VESTRA_TEST_FILE
