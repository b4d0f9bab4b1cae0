// The chart order of the samples and their x values by sort kind, with the count of
// minutes and days from the first sample that has an analysis time.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "spc/report/SPCSampleOrder.h"

namespace VESTRA_TEST_FILE {

namespace {

// Checks the sorting and the x values on plain vectors, without reports or files. SPCSortOrder
// returns file-list indexes in chart order, SPCFirstTime finds the start of the count from times
// already in that order, and SPCXValue turns a position and a time into x. Each step depends on
// the one before it, and the last test runs all three in sequence.
constexpr std::int64_t k20240305 = 1709649000;  // 2024-03-05 14:30:00 UTC

struct SXCase {
    const char* name;
    int kind;
    std::vector<std::int64_t> times;  // in chart order
    std::vector<double> expected;     // per position; NaN: not checked
};

TEST(SPCSampleOrder, XValues)
{
    const double skip = std::numeric_limits<double>::quiet_NaN();
    // Counts start at 1: 90 seconds are 1.5 minutes and give 2.5, and 36 hours are 1.5 days and
    // give 2.5. The second decimal year lies 182.5 days into 2024, and 182.5 / 365.25 gives the
    // .49966. Sorting by time or path uses the position plus 1, whatever the time is.
    const std::vector<SXCase> cases{
        {"minutes", spc_sort::kMinutes, {k20240305, k20240305 + 90}, {1.0, 2.5}},
        {"days", spc_sort::kDays, {k20240305, k20240305 + 36 * 3600}, {1.0, 2.5}},
        {"decimal year", spc_sort::kDecimalYear, {63072000, 1719835200}, {1972.0, 2024.4996577686516}},
        {"by time", spc_sort::kByTime, {5, 3, 9}, {1.0, 2.0, 3.0}},
        {"by path", spc_sort::kByPath, {5, 3}, {1.0, 2.0}},
        {"minutes after a sample without time", spc_sort::kMinutes, {0, k20240305, k20240305 + 90}, {skip, 1.0, 2.5}},
        {"unknown kind", 7, {k20240305}, {0.0}},
    };
    for (const SXCase& c : cases) {
        const std::int64_t first = SPCFirstTime(c.times);
        for (std::size_t p = 0; p < c.times.size(); ++p) {
            // A comparison with NaN would fail for any result, so these positions have to be
            // skipped.
            if (std::isnan(c.expected[p]))
                continue;
            EXPECT_NEAR(SPCXValue(c.kind, static_cast<int>(p), c.times[p], first), c.expected[p], 1e-9)
                << c.name << " " << p;
        }
    }
}

TEST(SPCSampleOrder, TiesKeepTheFileListOrder)
{
    const std::vector<CStr> paths{CStr(u"/d/c.SMP"), CStr(u"/d/a.SMP"), CStr(u"/d/b.SMP"), CStr(u"/d/a.SMP")};
    const std::vector<std::int64_t> times{20, 10, 20, 10};
    // Times 10, 10, 20, 20 belong to indexes 1, 3, 0, 2. Equal times stay in file-list order,
    // although by path b would come before c.
    EXPECT_EQ(SPCSortOrder(spc_sort::kByTime, paths, times), (std::vector<std::uint16_t>{1, 3, 0, 2}));
    EXPECT_EQ(SPCSortOrder(spc_sort::kMinutes, paths, times), (std::vector<std::uint16_t>{1, 3, 0, 2}));
    EXPECT_EQ(SPCSortOrder(spc_sort::kByPath, paths, times), (std::vector<std::uint16_t>{1, 3, 2, 0}));
}

TEST(SPCSampleOrder, ASampleWithoutTimeSortsFirstButDoesNotStartTheCount)
{
    const std::vector<std::int64_t> times{k20240305 + 90, 0, k20240305};
    const std::vector<CStr> paths(3);
    const std::vector<std::uint16_t> order = SPCSortOrder(spc_sort::kMinutes, paths, times);
    ASSERT_EQ(order, (std::vector<std::uint16_t>{1, 2, 0}));
    // The times must be rearranged first: in file order the first one that is not 0 is the later
    // sample, and the count would start 90 seconds too late.
    const std::vector<std::int64_t> inOrder{times[order[0]], times[order[1]], times[order[2]]};
    EXPECT_EQ(SPCFirstTime(inOrder), k20240305);
    EXPECT_DOUBLE_EQ(SPCXValue(spc_sort::kMinutes, 2, inOrder[2], SPCFirstTime(inOrder)), 2.5);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
