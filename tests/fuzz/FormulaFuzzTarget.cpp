/*
 * Parses arbitrary bytes as a formula, twice, and checks that the error flag, error text and tree
 * agree with each other and between the runs. Both trees are then evaluated for two data items,
 * with a clear error flag and, for operations, with one already set. The context adds two
 * variables and one function to the names of its base class, so formulas can reach custom nodes as
 * well.
 */
#include "tests/fuzz/FormulaFuzzTarget.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/formula/SymExpression.h"
#include "core/formula/SymExpressionContext.h"
#include "core/formula/SymExpressionNodes.h"
#include "core/formula/SymParser.h"
#include "core/text/Str.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

struct SItem {
    double x;
    double y;
};

// Reads x or y of the item given as the evaluation argument.
class CItemVariable : public CSymExpressionImp {
public:
    explicit CItemVariable(bool isX) : m_isX(isX) {}
    // Leaves the error flag alone, since both fields always have a value. The argument must point
    // to an SItem; the cast cannot check it.
    double Evaluate(void* argument, bool&) const override
    {
        const auto* item = static_cast<const SItem*>(argument);
        return m_isX ? item->x : item->y;
    }

private:
    bool m_isX;
};

// x and y, a function "sq" of its own, and the base's names.
class CFuzzContext : public CSymExpressionContext {
public:
    bool IsConstant(const std::string& name) override
    {
        return name == "x" || name == "y" || CSymExpressionContext::IsConstant(name);
    }
    // Has to know the same names as IsConstant. The own names are tested first and so win over a
    // base name spelled alike.
    CSymExpression GetConstant(const std::string& name) override
    {
        if (name == "x" || name == "y")
            return CSymExpression(new CItemVariable(name == "x"));
        return CSymExpressionContext::GetConstant(name);
    }
    bool IsFunction(const std::string& name) override
    {
        return name == "sq" || CSymExpressionContext::IsFunction(name);
    }
    CSymExpression MakeFunction(const std::string& name, const CSymExpression& argument) override
    {
        // Builds argument * argument with the same expression as both operands: sq(y) for y = -3
        // gives 9.
        if (name == "sq")
            return CSymExpression(
                new CSymExpressionImpBinary(argument, CSymExpressionImpBinary::kMultiply, argument));
        return CSymExpressionContext::MakeFunction(name, argument);
    }
};

struct SOutcome {
    CSymExpression expression;
    bool error = false;
    std::string text;
};

// The context ends with this call while the tree is evaluated later, so the tree must not depend
// on the context.
SOutcome ParseOnce(const std::string& formula)
{
    CFuzzContext context;
    SOutcome outcome;
    // Starts with text so that a parser that fails to clear it is caught: a good formula would
    // then come back with text but no flag.
    CStr text(L"stale");
    outcome.error = false;
    outcome.expression = ParseSymExpression(formula.c_str(), context, outcome.error, text);
    outcome.text = text.ToUtf8();
    return outcome;
}

// Every line is "<message> (at position N)" with N inside the formula or just past it.
void CheckErrorLines(const std::string& text, std::size_t formulaLength)
{
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        Check(end != std::string::npos, "every error line ends with a line feed");
        const std::string line = text.substr(start, end - start);
        // Searches from the right, so that a message that itself contains the phrase does not
        // mislead it.
        const std::size_t at = line.rfind(" (at position ");
        Check(at != std::string::npos && at > 0 && line.back() == ')', "every error line names a position");
        // The marker is 14 characters long and the closing bracket is one more. For "Bad (at
        // position 3)", at is 3 and the length 19, so one character is taken from index 17: "3".
        const std::string digits = line.substr(at + 14, line.size() - at - 15);
        Check(!digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos,
              "the position is a number");
        // A number too large for the type comes back as the largest value, which the range check
        // then refuses.
        const unsigned long long position = std::strtoull(digits.c_str(), nullptr, 10);
        Check(position >= 1 && position <= formulaLength + 1, "the position lies within the formula");
        start = end + 1;
    }
}

bool SameValue(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

int FuzzFormula(const std::uint8_t* data, std::size_t size)
{
    const std::string formula(reinterpret_cast<const char*>(data), size);
    // The parser gets a C string and stops at the first NUL. Parsing this shortened copy as well
    // shows that the bytes behind the NUL have no effect.
    const std::string untilNul(formula.c_str());

    const SOutcome first = ParseOnce(formula);
    Check(first.error == !first.text.empty(), "the flag is set exactly when there is error text");
    Check(first.error || !first.expression.IsNull(), "a formula without errors gives a tree");
    CheckErrorLines(first.text, untilNul.size());

    const SOutcome again = ParseOnce(untilNul);
    Check(again.error == first.error && again.text == first.text, "parsing is repeatable");

    // A negative, a zero and a fraction, to bring operations to values they may have no result
    // for.
    SItem items[] = {{2, -3}, {0, 0.5}};
    for (SItem& item : items) {
        // Outcomes with parse errors are evaluated too, so a missing tree must also give a steady
        // answer.
        for (const SOutcome* outcome : {&first, &again}) {
            bool error = false;
            const double value = outcome->expression.Evaluate(&item, error);
            bool errorAgain = false;
            const double valueAgain = outcome->expression.Evaluate(&item, errorAgain);
            Check(error == errorAgain && SameValue(value, valueAgain), "evaluation is repeatable");
            Check(!error || value == 0, "an item without a value evaluates to 0");
            Check(!std::isnan(value), "no result is NaN");
            const CSymExpressionImp* root = outcome->expression.GetImp();
            // Only operations make this promise: a leaf such as CItemVariable ignores the flag and
            // returns its value. A missing tree fails both casts and is skipped.
            if (dynamic_cast<const CSymExpressionImpUnary*>(root) != nullptr ||
                dynamic_cast<const CSymExpressionImpBinary*>(root) != nullptr) {
                // Stands for a failure earlier in the evaluation: the operation must return 0 and
                // leave the flag set.
                bool preset = true;
                Check(outcome->expression.Evaluate(&item, preset) == 0 && preset,
                      "an operation after a failure gives 0");
            }
        }
    }
    return 0;
}
