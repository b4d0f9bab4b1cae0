#include "core/formula/SymExpressionNodes.h"

#include <cmath>
#include <vector>

namespace {

// Divisors this small count as zero.
constexpr double kSmallestDivisor = 2e-52;

// A result that is not a number (inf - inf, a negative number to a fractional
// power, ...) is no value: the flag says so and the result is 0.
double Checked(double result, bool& error)
{
    if (std::isnan(result)) {
        error = true;
        return 0;
    }
    return result;
}

// Evaluates a tree of unary and binary nodes with an explicit stack, in the order
// the nodes define (an operand before its operation, left before right). A chain
// of left-associative operators builds a tree as deep as the formula is long,
// too deep for recursion; every other node is evaluated through its own Evaluate.
double EvaluateTree(const CSymExpressionImp& root, void* argument, bool& error)
{
    struct SFrame {
        const CSymExpressionImp* node;
        int operandsDone;
    };
    std::vector<SFrame> frames;
    std::vector<double> values;
    frames.push_back({&root, 0});
    while (!frames.empty()) {
        SFrame& frame = frames.back();
        const CSymExpressionImp* node = frame.node;
        const CSymExpression* next = nullptr;
        if (const auto* unary = dynamic_cast<const CSymExpressionImpUnary*>(node)) {
            if (frame.operandsDone == 0) {
                next = &unary->GetOperand();
            } else {
                const double x = values.back();
                values.back() = error ? 0 : unary->Apply(x, error);
            }
        } else if (const auto* binary = dynamic_cast<const CSymExpressionImpBinary*>(node)) {
            if (frame.operandsDone < 2) {
                next = frame.operandsDone == 0 ? &binary->GetLeft() : &binary->GetRight();
            } else {
                const double right = values.back();
                values.pop_back();
                const double left = values.back();
                values.back() = error ? 0 : binary->Apply(left, right, error);
            }
        } else {
            values.push_back(node->Evaluate(argument, error));
        }
        if (next == nullptr) {
            frames.pop_back();
            continue;
        }
        ++frame.operandsDone;
        if (next->IsNull()) {
            values.push_back(next->Evaluate(argument, error));  // no tree: flag and 0
        } else {
            frames.push_back({next->GetImp(), 0});
        }
    }
    return values.back();
}

}  // namespace

double CSymExpressionImpConst::Evaluate(void*, bool&) const
{
    return m_value;
}

double CSymExpressionImpUnary::Evaluate(void* argument, bool& error) const
{
    return EvaluateTree(*this, argument, error);
}

double CSymExpressionImpUnary::Apply(double x, bool& error) const
{
    switch (m_kind) {
    case kNegate:
        return Checked(-x, error);
    case kLog:
        if (x > 0)
            return std::log(x);
        break;
    case kExp:
        return Checked(std::exp(x), error);
    default:
        break;
    }
    error = true;
    return 0;
}

double CSymExpressionImpBinary::Evaluate(void* argument, bool& error) const
{
    return EvaluateTree(*this, argument, error);
}

double CSymExpressionImpBinary::Apply(double left, double right, bool& error) const
{
    switch (m_kind) {
    case kMultiply:
        return Checked(left * right, error);
    case kDivide:
        // x/0 has no value; a plain 0 here would pass for a result.
        if (std::fabs(right) <= kSmallestDivisor)
            break;
        return Checked(left / right, error);
    case kAdd:
        return Checked(left + right, error);
    case kSubtract:
        return Checked(left - right, error);
    case kPower:
        return Checked(std::pow(left, right), error);
    default:
        break;
    }
    error = true;
    return 0;
}
