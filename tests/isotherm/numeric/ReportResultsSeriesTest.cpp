// The results record's series taken from two number tables: one pair per position
// both tables hold.
#include <gtest/gtest.h>

#include <vector>

#include "isotherm/numeric/NumVector.h"
#include "reports/model/results/ReportResults.h"

namespace VESTRA_TEST_FILE {

namespace {

// The vector gets its full size first and is then filled by index, so an empty input gives a
// vector of size 0.
CNumVector<double> Numbers(const std::vector<double>& values)
{
    CNumVector<double> vector(static_cast<unsigned>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i)
        vector[i] = values[i];
    return vector;
}

// The name in what becomes part of the test's name, so it may hold only letters, digits and
// underscores.
struct SSeriesCase {
    const char* what;
    std::vector<double> x, y;
    std::vector<double> expectedX, expectedY;
};

class ReportResultsSeries : public ::testing::TestWithParam<SSeriesCase> {};

// The constructor pairs the tables by position up to the shorter one: four x values with two y
// values give two pairs. The numbers go into xValues and yValues, while values stays empty.
TEST_P(ReportResultsSeries, TakesThePairsBothTablesHold)
{
    const SSeriesCase& c = GetParam();
    const SReportResults results(CStr(u"imported data"), CStr(u"Set 1"), Numbers(c.x), Numbers(c.y));
    EXPECT_EQ(results.name, CStr(u"imported data"));
    EXPECT_EQ(results.text, CStr(u"Set 1"));
    EXPECT_TRUE(results.values.empty());
    // Exact comparison, as the series has to carry the numbers over without rounding or conversion
    // to text.
    EXPECT_EQ(results.xValues, c.expectedX);
    EXPECT_EQ(results.yValues, c.expectedY);
}

// Each table is the longer one in some case and empty in another, so a length taken from one table
// alone would fail.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReportResultsSeries,
    ::testing::Values(SSeriesCase{"equal", {1, 2, 3}, {10, 20, 30}, {1, 2, 3}, {10, 20, 30}},
                      SSeriesCase{"longer_y", {1, 2}, {10, 20, 30, 40}, {1, 2}, {10, 20}},
                      SSeriesCase{"empty_x", {}, {10, 20}, {}, {}},
                      // The y table ends the series where it ends, not past its last value.
                      SSeriesCase{"shorter_y", {1, 2, 3, 4}, {10, 20}, {1, 2}, {10, 20}},
                      SSeriesCase{"empty_y", {1, 2}, {}, {}, {}},
                      SSeriesCase{"unchanged", {-0.0, 1e-300}, {1.0 / 3, 6.02e23}, {-0.0, 1e-300},
                                  {1.0 / 3, 6.02e23}}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace

}  // namespace VESTRA_TEST_FILE
