#pragma once
// The formula language's own nodes: constants, the unary operations (negate,
// natural logarithm, exponential) and the binary ones (the four operations and
// the power). Variable nodes are the caller's: its context makes them.

#include <cstdint>
#include <utility>

#include "core/formula/SymExpression.h"

class CSymExpressionImpConst final : public CSymExpressionImp {
public:
    explicit CSymExpressionImpConst(double value) : m_value(value) {}
    double Evaluate(void* argument, bool& error) const override;
    double GetValue() const { return m_value; }

private:
    double m_value;
};

class CSymExpressionImpUnary final : public CSymExpressionImp {
public:
    enum EKind : std::int32_t { kNegate = 0, kLog = 1, kExp = 2 };

    CSymExpressionImpUnary(std::int32_t kind, CSymExpression operand)
        : m_kind(kind), m_operand(std::move(operand)) {}
    double Evaluate(void* argument, bool& error) const override;

    // The operation on an evaluated operand: ln of a value <= 0 and an unknown
    // kind set the flag and give 0.
    double Apply(double x, bool& error) const;

    std::int32_t GetKind() const { return m_kind; }
    const CSymExpression& GetOperand() const { return m_operand; }

private:
    std::int32_t m_kind;
    CSymExpression m_operand;
};

class CSymExpressionImpBinary final : public CSymExpressionImp {
public:
    enum EKind : std::int32_t { kMultiply = 0, kDivide = 1, kAdd = 2, kSubtract = 3, kPower = 4 };

    CSymExpressionImpBinary(CSymExpression left, std::int32_t kind, CSymExpression right)
        : m_left(std::move(left)), m_kind(kind), m_right(std::move(right)) {}
    double Evaluate(void* argument, bool& error) const override;

    // The operation on evaluated operands: a divisor of magnitude at most 2e-52
    // and an unknown kind set the flag and give 0.
    double Apply(double left, double right, bool& error) const;

    const CSymExpression& GetLeft() const { return m_left; }
    std::int32_t GetKind() const { return m_kind; }
    const CSymExpression& GetRight() const { return m_right; }

private:
    CSymExpression m_left;
    std::int32_t m_kind;
    CSymExpression m_right;
};
