#pragma once
// Expression trees of the formula language. A tree is made of reference-counted
// nodes (CSymExpressionImp) held through value handles (CSymExpression); trees
// never change after parsing, so handles share nodes freely. Not thread-safe:
// the counts are plain integers, as the formulas live on the user-interface thread.

#include <cstdint>

class CSymExpressionImp;

class CSymExpression {
public:
    CSymExpression() = default;                   // no tree: evaluates to 0 with the error flag set
    explicit CSymExpression(CSymExpressionImp* node);  // takes the node over, its count unchanged
    explicit CSymExpression(double value);         // a new constant node
    CSymExpression(const CSymExpression& other);
    CSymExpression(CSymExpression&& other) noexcept;
    CSymExpression& operator=(const CSymExpression& other);
    CSymExpression& operator=(CSymExpression&& other) noexcept;
    ~CSymExpression();

    // The tree's value for one data item. The argument reaches every node unchanged
    // (variable nodes read the caller's data through it). A set flag afterwards
    // means the item has no value; a flag already set makes the result 0.
    double Evaluate(void* argument, bool& error) const;

    const CSymExpressionImp* GetImp() const { return m_node; }
    bool IsNull() const { return m_node == nullptr; }

private:
    static void AddRef(CSymExpressionImp* node);
    static void Release(CSymExpressionImp* node);

    CSymExpressionImp* m_node = nullptr;
};

// A node of a tree. A new node has the count 1, owned by the handle it is given to.
class CSymExpressionImp {
public:
    CSymExpressionImp() = default;
    CSymExpressionImp(const CSymExpressionImp&) = delete;
    CSymExpressionImp& operator=(const CSymExpressionImp&) = delete;

    virtual double Evaluate(void* argument, bool& error) const = 0;
    virtual ~CSymExpressionImp() = default;

    std::int32_t GetRefCount() const { return m_refCount; }

private:
    friend class CSymExpression;
    std::int32_t m_refCount = 1;
};
