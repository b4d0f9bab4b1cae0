// The points of a run at or above the Po they are reduced with (entered 760 mmHg here):
// 380 mmHg is 0.5, 760 is 1 and 997.9 is 1.3130: two of three, named in the log and the
// report header; a run below its Po names none.
#include <gtest/gtest.h>

#include "isotherm/collected/PointsAbovePo.h"
#include "tests/isotherm/collected/ReportSectionSupport.h"

namespace VESTRA_TEST_FILE {

TEST(PointsAbovePo, PointsAtOrAboveThePoAreCountedAndNamed)
{
    collected_test::S4850Section s;
    s.SetPoints({380.0, 760.0, 997.9}, {10.0, 20.0, 30.0}, 3);
    s.data.Recalculate(false);
    const SPointsAbovePo found = FindPointsAbovePo(s.data);
    EXPECT_EQ(found.count, 2);
    EXPECT_EQ(found.of, 3);
    EXPECT_NEAR(found.highest, 997.9 / 760.0, 1e-12);
    EXPECT_EQ(PointsAbovePoText(s.data).ToUtf8(), "2 of 3 (p/p° up to 1.3130)");
    EXPECT_EQ(PointsAbovePoNote(s.data).ToUtf8(),
              "2 of the run's 3 points lie at or above p° (p/p° up to 1.3130): a gas condenses at its p°, so these "
              "points are not of the sample's isotherm.");

    collected_test::S4850Section below;
    below.SetPoints({380.0, 758.0}, {10.0, 20.0}, 2);
    below.data.Recalculate(false);
    EXPECT_EQ(FindPointsAbovePo(below.data).count, 0);
    EXPECT_TRUE(PointsAbovePoText(below.data).IsEmpty());
    EXPECT_TRUE(PointsAbovePoNote(below.data).IsEmpty());
}

}  // namespace VESTRA_TEST_FILE
