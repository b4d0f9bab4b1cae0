/*
 * Answers the parser's questions about names and builds the nodes for the built-in ones. The
 * parser asks IsConstant or IsFunction first, so the constant 0 for an unknown name is only a
 * fallback.
 */
#include "core/formula/SymExpressionContext.h"

#include "core/formula/SymExpressionNodes.h"

namespace {

constexpr double kPi = 3.141592653589793;

}  // namespace

bool CSymExpressionContext::IsConstant(const std::string& name)
{
    return name == "pi";
}

CSymExpression CSymExpressionContext::GetConstant(const std::string& name)
{
    return CSymExpression(name == "pi" ? kPi : 0.0);
}

bool CSymExpressionContext::IsFunction(const std::string& name)
{
    return name == "exp" || name == "log";
}

CSymExpression CSymExpressionContext::MakeFunction(const std::string& name, const CSymExpression& argument)
{
    // The new node shares the argument's tree through its reference count.
    if (name == "exp")
        return CSymExpression(new CSymExpressionImpUnary(CSymExpressionImpUnary::kExp, argument));
    if (name == "log")
        return CSymExpression(new CSymExpressionImpUnary(CSymExpressionImpUnary::kLog, argument));
    return CSymExpression(0.0);
}
