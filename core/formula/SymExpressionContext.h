#pragma once
// The names a formula may use. The base knows the constant "pi" and the
// functions "exp" and "log"; a caller derives from it to add its own variables,
// answering IsConstant and GetConstant for them first (with nodes that read its
// data through the evaluation argument) and falling back to the base. Names are
// compared exactly, case-sensitively.

#include <string>

#include "core/formula/SymExpression.h"

class CSymExpressionContext {
public:
    virtual ~CSymExpressionContext() = default;

    virtual bool IsConstant(const std::string& name);
    // The named constant's node; a constant 0 for a name it does not know.
    virtual CSymExpression GetConstant(const std::string& name);
    virtual bool IsFunction(const std::string& name);
    // The named function over the argument; a constant 0 for a name it does not know.
    virtual CSymExpression MakeFunction(const std::string& name, const CSymExpression& argument);
};
