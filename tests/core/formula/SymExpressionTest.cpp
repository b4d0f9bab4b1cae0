/*
 * Checks expression trees: handles that share nodes by a reference count, the arithmetic of unary
 * and binary nodes, and the way a failure travels upward. Evaluate returns a number and reports
 * failure through a flag that the caller clears beforehand; the operation nodes give 0 once it is
 * raised. Probe leaves count their evaluations and deletions, which makes sharing and release
 * visible from outside.
 */
#include "core/formula/SymExpression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <string>

#include "core/formula/SymExpressionContext.h"
#include "core/formula/SymExpressionNodes.h"
#include "core/formula/SymParser.h"
#include "core/text/Str.h"

namespace VESTRA_TEST_FILE {

namespace {

// A leaf that counts its evaluations and deletions.
class CProbeNode : public CSymExpressionImp {
public:
    // The counter is held by reference and written in the destructor, so it must be declared
    // before the handles that own the node.
    CProbeNode(double value, int& deleted, bool fails = false) : m_value(value), m_deleted(deleted), m_fails(fails) {}
    ~CProbeNode() override { ++m_deleted; }
    double Evaluate(void*, bool& error) const override
    {
        ++evaluations;
        // A failing probe still returns its own value, so a 0 seen further up must come from the
        // enclosing node.
        if (m_fails)
            error = true;
        return m_value;
    }
    mutable int evaluations = 0;

private:
    double m_value;
    int& m_deleted;
    bool m_fails;
};

CSymExpression Unary(std::int32_t kind, double x)
{
    return CSymExpression(new CSymExpressionImpUnary(kind, CSymExpression(x)));
}

CSymExpression Binary(double left, std::int32_t kind, double right)
{
    return CSymExpression(new CSymExpressionImpBinary(CSymExpression(left), kind, CSymExpression(right)));
}

// Clears the flag before the run, since one raised by an earlier run would force the result to 0.
double Evaluate(const CSymExpression& expression, bool& error)
{
    error = false;
    return expression.Evaluate(nullptr, error);
}

TEST(SymExpressionTest, HandlesShareNodesByCount)
{
    int deleted = 0;
    // The raw pointer is kept only for looking at the node. The handle made from it takes over
    // ownership, and the pointer is dead once the last handle goes.
    auto* node = new CProbeNode(1, deleted);
    {
        CSymExpression a(node);
        EXPECT_EQ(node->GetRefCount(), 1);
        CSymExpression b(a);
        EXPECT_EQ(node->GetRefCount(), 2);
        CSymExpression c(2.0);
        c = b;
        EXPECT_EQ(node->GetRefCount(), 3);
        const CSymExpression& same = c;
        c = same;  // self-assignment changes nothing
        EXPECT_EQ(node->GetRefCount(), 3);
        // A move takes over the reference of its source, so the count stays at 3.
        CSymExpression d(std::move(c));
        EXPECT_EQ(node->GetRefCount(), 3);
        EXPECT_TRUE(c.IsNull());  // NOLINT(bugprone-use-after-move): moved-from handles are empty
        // Rebinding a drops one of the three references; b and d still hold the node.
        a = CSymExpression(5.0);
        EXPECT_EQ(node->GetRefCount(), 2);
        EXPECT_EQ(deleted, 0);
    }
    EXPECT_EQ(deleted, 1);
}

TEST(SymExpressionTest, EmptyHandleHasNoValue)
{
    bool error = false;
    EXPECT_EQ(Evaluate(CSymExpression(), error), 0);
    EXPECT_TRUE(error);
}

// In the rows that expect an error the value is 0, because a failed operation gives no partial
// result.
struct SOperationCase {
    CSymExpression expression;
    double value;
    bool error;
};

TEST(SymExpressionTest, OperationsAndTheirDomains)
{
    using U = CSymExpressionImpUnary;
    using B = CSymExpressionImpBinary;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The rows probe the edges of each domain. An infinite exp is a value, but infinity minus
    // infinity is NaN and fails. A divisor of size 1e-53 counts as zero, while 1e-51 still
    // divides: 4 / 1e-51 = 4e51. A negative base takes the whole exponent 3, giving -8, but not
    // 1/3. The kinds 7 and 9 name no operation and fail as well.
    const SOperationCase cases[] = {
        {CSymExpression(2.5), 2.5, false},
        {Unary(U::kNegate, 2), -2, false},
        {Unary(U::kLog, std::exp(1.0)), 1, false},
        {Unary(U::kLog, 0), 0, true},
        {Unary(U::kLog, -1), 0, true},
        {Unary(U::kExp, 0), 1, false},
        {Unary(U::kExp, 1000), std::numeric_limits<double>::infinity(), false},
        {Unary(7, 1), 0, true},
        {Unary(U::kNegate, nan), 0, true},
        {Binary(3, B::kMultiply, 4), 12, false},
        {Binary(3, B::kDivide, 4), 0.75, false},
        {Binary(4, B::kDivide, 0), 0, true},
        {Binary(4, B::kDivide, -1e-53), 0, true},
        {Binary(4, B::kDivide, 1e-51), 4e51, false},
        {Binary(3, B::kAdd, 4), 7, false},
        {Binary(3, B::kSubtract, 4), -1, false},
        {Binary(2, B::kPower, 10), 1024, false},
        {Binary(-8, B::kPower, 1.0 / 3), 0, true},
        {Binary(-2, B::kPower, 3), -8, false},
        {Binary(1, 9, 1), 0, true},
        {CSymExpression(new B(CSymExpression(1e308), B::kMultiply, CSymExpression(0.0))), 0, false},
        {CSymExpression(new B(Unary(U::kExp, 1000), B::kSubtract, Unary(U::kExp, 1000))), 0, true},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        bool error = false;
        const double value = Evaluate(cases[i].expression, error);
        EXPECT_DOUBLE_EQ(value, cases[i].value) << "case " << i;
        EXPECT_EQ(error, cases[i].error) << "case " << i;
    }
}

TEST(SymExpressionTest, FailedOperandMakesEveryEnclosingNodeZeroButBothOperandsRun)
{
    int deleted = 0;
    auto* failing = new CProbeNode(5, deleted, true);
    auto* right = new CProbeNode(7, deleted);
    const CSymExpression sum(new CSymExpressionImpBinary(CSymExpression(failing), CSymExpressionImpBinary::kAdd,
                                                         CSymExpression(right)));
    const CSymExpression negated(new CSymExpressionImpUnary(CSymExpressionImpUnary::kNegate, sum));
    bool error = false;
    // The operands alone would add up to 12, but the failure on the left makes the sum 0 and the
    // negation passes it on.
    EXPECT_EQ(Evaluate(negated, error), 0);
    EXPECT_TRUE(error);
    EXPECT_EQ(failing->evaluations, 1);
    // The right operand runs although the left one has already failed; there is no short cut.
    EXPECT_EQ(right->evaluations, 1);
}

TEST(SymExpressionTest, FlagSetBeforehandGivesZero)
{
    bool error = true;
    // Called directly and not through the helper, which would clear the flag first.
    EXPECT_EQ(Binary(3, CSymExpressionImpBinary::kAdd, 4).Evaluate(nullptr, error), 0);
    EXPECT_TRUE(error);
}

TEST(SymExpressionTest, EvaluationRepeatsWithTheSameResult)
{
    CSymExpressionContext context;
    bool error = false;
    CStr text;
    // The syntax of log(0) is fine, so the parse succeeds and the failure appears only on
    // evaluation.
    const CSymExpression expression = ParseSymExpression("log(0)+1", context, error, text);
    ASSERT_FALSE(error);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Evaluate(expression, error), 0);
        EXPECT_TRUE(error);
    }
}

TEST(SymExpressionTest, DeepTreeIsEvaluatedAndReleasedWithoutRecursion)
{
    int deleted = 0;
    CSymExpression tree(new CProbeNode(0, deleted));
    // Builds a chain of a million additions that leans to the left, moving the tree into each new
    // node so that no extra reference remains. Evaluation and release must both walk it without a
    // call frame per level, or the call stack would run out.
    for (int i = 0; i < 1000000; ++i)
        tree = CSymExpression(new CSymExpressionImpBinary(std::move(tree), CSymExpressionImpBinary::kAdd,
                                                          CSymExpression(1.0)));
    bool error = false;
    EXPECT_EQ(Evaluate(tree, error), 1000000);
    EXPECT_FALSE(error);
    // Dropping the last handle releases the chain. The probe sits at its very bottom, so its
    // deletion shows that the release went all the way down.
    tree = CSymExpression();
    EXPECT_EQ(deleted, 1);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
