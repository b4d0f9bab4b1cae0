/*
 * Pins down how a histogram sorts values into bins, underflow and overflow on linear and
 * logarithmic axes. A table of cases runs through one parameterised test, which sets up a fresh
 * histogram, adds 1 through what Find returns and then reads the counters back. Separate tests
 * cover a repeated Setup on one object and the centres of the bins. A default-constructed
 * histogram has no bins, so Setup comes before Find throughout.
 */
#include "calc/numeric/HistogramBins.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace VESTRA_TEST_FILE {

namespace {

enum class EWhere { Underflow, Overflow, Bin };

struct SFindCase {
    const char* name;
    unsigned bins;
    double low;
    double high;
    int scale;
    double x;
    EWhere where;
    unsigned bin;  // when where is Bin
};

// A bin includes its lower edge but not its upper one: 5 bins over 0 ... 10 are 2 wide, so 4 falls
// into bin 2 and 10 is overflow. On the logarithmic axis two bins over 10 ... 1000 meet at 100,
// which is why 99 and 101 part.
const SFindCase kFindCases[] = {
    {"LinearInside", 5, 0, 10, 0, 3.5, EWhere::Bin, 1},
    {"LinearAtLow", 5, 0, 10, 0, 0, EWhere::Bin, 0},
    {"LinearOnInnerEdge", 5, 0, 10, 0, 4, EWhere::Bin, 2},
    {"LinearJustBelowHigh", 5, 0, 10, 0, 9.999, EWhere::Bin, 4},
    {"LinearAtHigh", 5, 0, 10, 0, 10, EWhere::Overflow, 0},
    {"LinearAbove", 5, 0, 10, 0, 11, EWhere::Overflow, 0},
    {"LinearBelow", 5, 0, 10, 0, -0.001, EWhere::Underflow, 0},
    {"SwappedRange", 5, 10, 0, 0, 9, EWhere::Bin, 4},
    {"OtherScaleIsLinear", 4, 0, 8, 3, 5, EWhere::Bin, 2},
    {"LogLowerBin", 2, 10, 1000, 1, 99, EWhere::Bin, 0},
    {"LogUpperBin", 2, 10, 1000, 1, 101, EWhere::Bin, 1},
    {"LogAtHigh", 2, 10, 1000, 1, 1000, EWhere::Overflow, 0},
    {"LogBelow", 2, 10, 1000, 1, 9.99, EWhere::Underflow, 0},
    {"LogAtLow", 2, 10, 1000, 1, 10, EWhere::Bin, 0},
    // ln 10 / ln 100 is exactly 1/2, so 10 lies on the edge of two bins over 1 ... 100.
    {"LogOnInnerEdge", 2, 1, 100, 1, 10, EWhere::Bin, 1},
    {"EmptyRangeBelow", 3, 5, 5, 0, 4, EWhere::Underflow, 0},
    {"EmptyRangeAt", 3, 5, 5, 0, 5, EWhere::Overflow, 0},
    {"NoBins", 0, 0, 10, 0, 5, EWhere::Overflow, 0},
    {"NotANumber", 5, 0, 10, 0, std::numeric_limits<double>::quiet_NaN(), EWhere::Overflow, 0},
    // A logarithmic axis from 0 has no finite position; never an invalid index.
    {"LogFromZero", 4, 0, 100, 1, 5, EWhere::Overflow, 0},
    {"LogFromZeroAtZero", 4, 0, 100, 1, 0, EWhere::Overflow, 0},
};

class HistogramFind : public testing::TestWithParam<SFindCase> {};

TEST_P(HistogramFind, CountsIntoTheRightCounter)
{
    const SFindCase& c = GetParam();
    CHistogramBins histogram;
    histogram.Setup(c.bins, c.low, c.high, c.scale);
    // Find gives access to the counter itself, so the increment is stored in the histogram.
    // Reading back every counter also shows a count that landed in a second place.
    histogram.Find(c.x) += 1;
    EXPECT_EQ(histogram.GetUnderflow(), c.where == EWhere::Underflow ? 1.0 : 0.0);
    EXPECT_EQ(histogram.GetOverflow(), c.where == EWhere::Overflow ? 1.0 : 0.0);
    for (unsigned i = 0; i < histogram.GetBinCount(); ++i)
        EXPECT_EQ(histogram.GetBin(i), c.where == EWhere::Bin && i == c.bin ? 1.0 : 0.0) << "bin " << i;
}

// The case name becomes part of the test name, so it must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(HistogramBinsTest, HistogramFind, testing::ValuesIn(kFindCases),
                         [](const testing::TestParamInfo<SFindCase>& info) { return info.param.name; });

TEST(HistogramBinsTest, SetupOrdersTheRangeAndClears)
{
    CHistogramBins histogram;
    EXPECT_EQ(histogram.GetBinCount(), 0u);
    histogram.Setup(4, 8, 2, CHistogramBins::Linear);
    EXPECT_EQ(histogram.GetLow(), 2.0);
    EXPECT_EQ(histogram.GetHigh(), 8.0);
    // With bins 1.5 wide from 2 on, 3 counts into bin 0, 1 into underflow and 9 into overflow, so
    // the next Setup has each kind of counter to clear.
    histogram.Find(3) += 1;
    histogram.Find(1) += 1;
    histogram.Find(9) += 1;
    histogram.Setup(3, 0, 1, CHistogramBins::Linear);
    EXPECT_EQ(histogram.GetBinCount(), 3u);
    EXPECT_EQ(histogram.GetUnderflow() + histogram.GetOverflow(), 0.0);
    for (unsigned i = 0; i < 3; ++i)
        EXPECT_EQ(histogram.GetBin(i), 0.0);
    // Equal limits leave no bins, whatever number was asked for.
    histogram.Setup(3, 2, 2, CHistogramBins::Linear);
    EXPECT_EQ(histogram.GetBinCount(), 0u);
}

TEST(HistogramBinsTest, BinCentresOnBothScales)
{
    CHistogramBins histogram;
    histogram.Setup(4, 0, 8, CHistogramBins::Linear);
    const CNumVector<double> linear = histogram.BinCentres();
    ASSERT_EQ(linear.GetCount(), 4u);
    for (unsigned i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(linear[i], 1 + 2.0 * i);

    histogram.Setup(2, 1, 10000, CHistogramBins::Logarithmic);
    const CNumVector<double> logarithmic = histogram.BinCentres();
    ASSERT_EQ(logarithmic.GetCount(), 2u);
    EXPECT_NEAR(logarithmic[0], 10, 1e-10);  // geometric centre of 1 ... 100
    // The second bin is 100 ... 10000 with the centre sqrt(100 * 10000) = 1000; its tolerance is a
    // hundred times wider to stay the same relative to the value.
    EXPECT_NEAR(logarithmic[1], 1000, 1e-8);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
