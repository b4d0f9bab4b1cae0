// The results record made by name alone. The series constructor is tested with the
// number tables (tests/isotherm/numeric), which rank above the report model.
#include <gtest/gtest.h>

#include "reports/model/results/ReportResults.h"

namespace VESTRA_TEST_FILE {

TEST(ReportResults, ANamedRecordStartsWithoutValuesTextOrSeries)
{
    const SReportResults results(CStr(u"BET"));
    EXPECT_EQ(results.name, CStr(u"BET"));
    EXPECT_TRUE(results.values.empty());
    EXPECT_TRUE(results.text.IsEmpty());
    EXPECT_TRUE(results.xValues.empty());
    EXPECT_TRUE(results.yValues.empty());
}

}  // namespace VESTRA_TEST_FILE
