/*
 * Checks the regular expression that BuildCategoryExpression makes of a typed category filter, and
 * the inputs that give an empty one.
 */
#include "logs/view/CategoryExpression.h"

#include <gtest/gtest.h>

namespace VESTRA_TEST_FILE {

TEST(CategoryExpressionTest, FilterTextsGiveTheirExpressions)
{
    // A range empties the whole result, as "2,3-4" shows, while blank entries are skipped: "4,,6"
    // gives 4 and 6. Text after "regex:" passes through unchanged.
    const struct {
        const char* text;
        const char* expression;
    } cases[] = {
        {"8,12", "(^8$)|(^12$)"},
        {"5, 7", "(^5$)|(^7$)"},
        {"1*", "(^1.*$)"},
        {"3-9", ""},
        {"regex:1[0-9]", "1[0-9]"},
        {"4,,6", "(^4$)|(^6$)"},
        {"a b 9", "(^9$)"},
        {"", ""},
        {"2,3-4", ""},
        {"regex:", ""},
        {",", ""},
        {"12*,7", "(^12.*$)|(^7$)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NInstLog::BuildCategoryExpression(c.text), c.expression) << c.text;
}

}  // namespace VESTRA_TEST_FILE
