// The sample log's note on the targets the analyser could not reach: the pressures in the
// order reported, grouped by why (above the adsorptive's maximum manifold pressure, or below
// it, near p°), and the points the run stored.
#include "operation/analysis/UnreachedTargetsNote.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace VESTRA_TEST_FILE {

TEST(UnreachedTargetsNote, NamesEachTargetNotReachedAndWhy)
{
    struct SCase {
        std::vector<double> pressures;
        double manifold;
        const char* note;
    } const cases[] = {
        {{}, 925.0, ""},
        {{950.0, 800.0, 990.0},
         925.0,
         "Targets not reached (3), no point stored for them: 950.000, 990.000 mmHg above 925.00 mmHg, the maximum "
         "manifold pressure of N2; 800.000 mmHg below the maximum manifold pressure, where the analyser could not "
         "hold the sample (at or near p° the gas condenses). Points measured and stored: 33."},
        {{415.456, 453.225},
         400.0,
         "Targets not reached (2), no point stored for them: 415.456, 453.225 mmHg above 400.00 mmHg, the maximum "
         "manifold pressure of N2. Points measured and stored: 33."},
        // No maximum named: none lies above it.
        {{754.5},
         0.0,
         "Targets not reached (1), no point stored for them: 754.500 mmHg below the maximum manifold pressure, where "
         "the analyser could not hold the sample (at or near p° the gas condenses). Points measured and stored: 33."},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(UnreachedTargetsNote(c.pressures, c.manifold, CStr(u"N2"), 33).ToUtf8(), std::string(c.note))
            << c.pressures.size();
}

}  // namespace VESTRA_TEST_FILE
