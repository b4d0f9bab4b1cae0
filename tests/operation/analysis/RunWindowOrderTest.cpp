// The standard command's choice among the runs' windows: round the runs by their ports from
// the run whose window is in front.
#include "operation/analysis/RunWindowOrder.h"

#include <gtest/gtest.h>

#include <vector>

namespace VESTRA_TEST_FILE {

TEST(RunWindowOrder, TheRunOnTheNextPortAfterTheOneInFront)
{
    struct SCase {
        const char* name;
        std::vector<SRunWindow> runs;
        int meant;
    } const cases[] = {
        // Windows made for ports 6, 5 and 4 in that order (each page opens on the last free
        // port), port 4's in front: port 5's is next, not port 6's (the first window).
        {"ports 6 5 4, 4 in front", {{5, false}, {4, false}, {3, true}}, 1},
        {"ports 6 5 4, 5 in front", {{5, false}, {4, true}, {3, false}}, 0},
        {"ports 6 5 4, 6 in front: round to 4", {{5, true}, {4, false}, {3, false}}, 2},
        {"none in front: the lowest port", {{5, false}, {2, false}, {3, false}}, 1},
        {"only the one in front", {{0, true}}, -1},
        {"no run", {}, -1},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(NextRunWindow(c.runs), c.meant) << c.name;
}

}  // namespace VESTRA_TEST_FILE
