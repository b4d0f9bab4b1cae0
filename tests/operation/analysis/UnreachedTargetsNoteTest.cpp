// The sample log's note on the targets the analyser could not reach: the pressures in the
// order reported, grouped by why (above the adsorptive's maximum manifold pressure, at or
// above the full scale of the transducer the analysis reads, or below both, near p°), and the
// points the run stored.
#include "operation/analysis/UnreachedTargetsNote.h"

#include <gtest/gtest.h>

#include "isotherm/collected/AnalyserStoreEnd.h"

#include <string>
#include <vector>

namespace VESTRA_TEST_FILE {

TEST(UnreachedTargetsNote, NamesEachTargetNotReachedAndWhy)
{
    struct SCase {
        std::vector<double> pressures;
        double manifold;
        double fullScale;
        const char* note;
    } const cases[] = {
        {{}, 925.0, 0.0, ""},
        {{950.0, 800.0, 990.0},
         925.0,
         0.0,
         "Targets not reached (3), no point stored for them: 950.000, 990.000 mmHg above 925.00 mmHg, the maximum "
         "manifold pressure of N2; 800.000 mmHg below the maximum manifold pressure, where the analyser could not "
         "hold the sample (at or near p° the gas condenses). Points measured and stored: 33."},
        {{415.456, 453.225},
         400.0,
         0.0,
         "Targets not reached (2), no point stored for them: 415.456, 453.225 mmHg above 400.00 mmHg, the maximum "
         "manifold pressure of N2. Points measured and stored: 33."},
        // No maximum named: none lies above it.
        {{754.5},
         0.0,
         0.0,
         "Targets not reached (1), no point stored for them: 754.500 mmHg below the maximum manifold pressure, where "
         "the analyser could not hold the sample (at or near p° the gas condenses). Points measured and stored: 33."},
        // Krypton on the 10-Torr transducer: 10 and 12.5 mmHg at or above its full scale.
        {{10.0, 12.5},
         925.0,
         10.0,
         "Targets not reached (2), no point stored for them: 10.000, 12.500 mmHg at or above 10.000 mmHg, the full "
         "scale of the 10-Torr transducer the analysis reads. Points measured and stored: 33."},
        // A standard run on the 1000-Torr transducers with a maximum of 1050 mmHg: 1020 and 2108.502
        // mmHg lie at or above the full scale, which bounds the run before the maximum; 958.41 below
        // both. With nitrogen's 925 mmHg the maximum bounds it first.
        {{958.41, 1020.0, 2108.502},
         1050.0,
         1000.0,
         "Targets not reached (3), no point stored for them: 1020.000, 2108.502 mmHg at or above 1000.000 mmHg, the "
         "full scale of the 1000-Torr transducers that read the sample's pressure; 958.410 mmHg below the maximum "
         "manifold pressure, where the analyser could not hold the sample (at or near p° the gas condenses). Points "
         "measured and stored: 33."},
        {{958.41, 2108.502},
         925.0,
         1000.0,
         "Targets not reached (2), no point stored for them: 958.410, 2108.502 mmHg above 925.00 mmHg, the maximum "
         "manifold pressure of N2. Points measured and stored: 33."},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(UnreachedTargetsNote(c.pressures, c.manifold, CStr(u"N2"), c.fullScale, 33).ToUtf8(), std::string(c.note))
            << c.pressures.size();
}

// A run that filled the analyser's store (1,999 points with a p° reading each and one before
// the first) names what was left after its last point, where that point lay and why the run
// ended, after the targets the analyser reported not reached.
TEST(UnreachedTargetsNote, NamesTheTargetsAfterAFullStore)
{
    const SAnalyserStoreEnd full{1999, 718.0, 0.970270, {732.6}};
    EXPECT_EQ(UnreachedTargetsNote({}, 925.0, CStr(u"N2"), 0.0, 1999, &full).ToUtf8(),
              "Targets not reached (1), no point stored for them: 732.600 mmHg after the run's last point, 718.000 "
              "mmHg at p/p° 0.970270, where the analyser's store was full: it holds at most 1999 points for the run, "
              "and the run ended there. Points measured and stored: 1999.");
    EXPECT_EQ(UnreachedTargetsNote({950.0}, 925.0, CStr(u"N2"), 0.0, 1999, &full).ToUtf8(),
              "Targets not reached (2), no point stored for them: 950.000 mmHg above 925.00 mmHg, the maximum manifold "
              "pressure of N2; 732.600 mmHg after the run's last point, 718.000 mmHg at p/p° 0.970270, where the "
              "analyser's store was full: it holds at most 1999 points for the run, and the run ended there. Points "
              "measured and stored: 1999.");
}

}  // namespace VESTRA_TEST_FILE
