/*
 * Checks which names a formula may use: those the base context knows, and those a derived context
 * adds or replaces. The parser asks the context about each name and builds the tree from its
 * answers. Evaluation then hands the caller's argument down to the leaves, so one parsed
 * expression can be applied to many items. A value missing from an item comes back as a raised
 * error flag.
 */
#include "core/formula/SymExpressionContext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "core/formula/SymExpression.h"
#include "core/formula/SymExpressionNodes.h"
#include "core/formula/SymParser.h"
#include "core/text/Str.h"

namespace VESTRA_TEST_FILE {

namespace {

// One data item of a report: named values, some of them missing.
using SItem = std::map<std::string, double>;

// Reads its variable from the item given as the evaluation argument; a missing
// value leaves the item without a result.
class CItemVariable : public CSymExpressionImp {
public:
    explicit CItemVariable(std::string name) : m_name(std::move(name)) {}
    double Evaluate(void* argument, bool& error) const override
    {
        // The cast is unchecked, so whoever evaluates a tree with this leaf must pass a pointer to
        // an SItem. The flag is raised here but not cleared, which leaves an earlier failure
        // standing.
        const auto& item = *static_cast<const SItem*>(argument);
        const auto found = item.find(m_name);
        if (found == item.end()) {
            error = true;
            return 0;
        }
        return found->second;
    }

private:
    std::string m_name;
};

// The variables of the items, a function of its own, and the base's names.
class CItemContext : public CSymExpressionContext {
public:
    bool IsConstant(const std::string& name) override
    {
        // Keep these names in step with GetConstant: one accepted here but absent there would fall
        // through to the base, which gives 0 for a name it does not know.
        return name == "x" || name == "y_2" || name == "pi" || CSymExpressionContext::IsConstant(name);
    }
    CSymExpression GetConstant(const std::string& name) override
    {
        if (name == "x" || name == "y_2" || name == "pi")
            return CSymExpression(new CItemVariable(name));
        return CSymExpressionContext::GetConstant(name);
    }
    bool IsFunction(const std::string& name) override
    {
        return name == "sqrt" || CSymExpressionContext::IsFunction(name);
    }
    CSymExpression MakeFunction(const std::string& name, const CSymExpression& argument) override
    {
        // The root is built as argument ^ 0.5 and needs no node class of its own: 16 gives 4.
        if (name == "sqrt")
            return CSymExpression(new CSymExpressionImpBinary(argument, CSymExpressionImpBinary::kPower,
                                                              CSymExpression(0.5)));
        return CSymExpressionContext::MakeFunction(name, argument);
    }
};

TEST(SymExpressionContextTest, BaseKnowsPiExpAndLog)
{
    CSymExpressionContext context;
    EXPECT_TRUE(context.IsConstant("pi"));
    EXPECT_FALSE(context.IsConstant("PI"));
    EXPECT_FALSE(context.IsConstant("e"));
    bool error = false;
    EXPECT_EQ(context.GetConstant("pi").Evaluate(nullptr, error), 3.141592653589793);
    // An unknown name gives 0 and raises no flag, so only IsConstant can tell it from a real
    // constant.
    EXPECT_EQ(context.GetConstant("other").Evaluate(nullptr, error), 0);
    EXPECT_TRUE(context.IsFunction("exp"));
    EXPECT_TRUE(context.IsFunction("log"));
    EXPECT_FALSE(context.IsFunction("Log"));
    EXPECT_FALSE(context.IsFunction("sin"));
    EXPECT_EQ(context.MakeFunction("exp", CSymExpression(0.0)).Evaluate(nullptr, error), 1);
    EXPECT_EQ(context.MakeFunction("sin", CSymExpression(2.0)).Evaluate(nullptr, error), 0);
    EXPECT_FALSE(error);
}

TEST(SymExpressionContextTest, VariablesReadEachItemThroughTheArgument)
{
    CItemContext context;
    // Starts raised to show that a successful parse clears it.
    bool error = true;
    CStr text;
    const CSymExpression expression = ParseSymExpression("2*x + sqrt(y_2) - log(exp(x))", context, error, text);
    ASSERT_FALSE(error) << text;

    SItem first{{"x", 3}, {"y_2", 16}};
    SItem second{{"x", -1}, {"y_2", 9}};
    SItem incomplete{{"x", 1}};
    // 2*3 + sqrt(16) - log(exp(3)) is 6 + 4 - 3 = 7; the second item gives -2 + 3 + 1 = 2.
    EXPECT_DOUBLE_EQ(expression.Evaluate(&first, error), 7);
    EXPECT_FALSE(error);
    EXPECT_DOUBLE_EQ(expression.Evaluate(&second, error), 2);
    EXPECT_FALSE(error);
    // Without y_2 the whole sum is 0, not a partial value from x. This item comes last because a
    // flag left raised would turn a following evaluation into 0.
    EXPECT_EQ(expression.Evaluate(&incomplete, error), 0);
    EXPECT_TRUE(error);
}

TEST(SymExpressionContextTest, CallerNamesComeFirstAndCaseCounts)
{
    CItemContext context;
    bool error = false;
    CStr text;
    // The derived context tries its own names before the base's, so pi becomes a variable read
    // from the item.
    const CSymExpression shadowed = ParseSymExpression("pi", context, error, text);
    ASSERT_FALSE(error);
    SItem item{{"pi", 3}};
    EXPECT_EQ(shadowed.Evaluate(&item, error), 3);

    ParseSymExpression("X + Y_2", context, error, text);
    EXPECT_TRUE(error);
    EXPECT_EQ(text.ToUtf8(),
              "Unknown constant: 'X' (at position 1)\n"
              "Unknown constant: 'Y_2' (at position 5)\n");
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
