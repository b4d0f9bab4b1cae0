/*
 * Checks the dot product of two vectors: the sum of the products for equal lengths, 0 for two
 * empty vectors and 1 for unequal lengths.
 */
#include "calc/numeric/DotProduct.h"

#include <gtest/gtest.h>

namespace VESTRA_TEST_FILE {

namespace {

CNumVector<double> VectorOf(std::initializer_list<double> values)
{
    CNumVector<double> v(static_cast<unsigned>(values.size()));
    unsigned i = 0;
    for (double value : values)
        v[i++] = value;
    return v;
}

TEST(DotProductTest, SumsTheProducts)
{
    // 4 - 10 + 18 = 12; such small whole numbers are exact in a double, so plain equality will do.
    EXPECT_EQ(DotProduct(VectorOf({1, 2, 3}), VectorOf({4, -5, 6})), 12.0);
    EXPECT_EQ(DotProduct(CNumVector<double>(), CNumVector<double>()), 0.0);
}

TEST(DotProductTest, UnequalLengthsGiveOne)
{
    EXPECT_EQ(DotProduct(VectorOf({1, 2}), VectorOf({1, 2, 3})), 1.0);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
