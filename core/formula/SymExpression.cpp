#include "core/formula/SymExpression.h"

#include <vector>

#include "core/formula/SymExpressionNodes.h"

// Releasing the last handle of a node deletes it, which releases its operands.
// Done recursively, a formula such as 1+1+...+1 with many thousand terms (a tree
// as deep as it is long) would exhaust the call stack; so a release inside a
// release only queues the node, and the outermost release deletes the queue.
void CSymExpression::Release(CSymExpressionImp* node)
{
    if (node == nullptr || --node->m_refCount > 0)
        return;
    thread_local std::vector<CSymExpressionImp*> pending;
    thread_local bool releasing = false;
    pending.push_back(node);
    if (releasing)
        return;
    releasing = true;
    while (!pending.empty()) {
        CSymExpressionImp* last = pending.back();
        pending.pop_back();
        delete last;
    }
    releasing = false;
}

void CSymExpression::AddRef(CSymExpressionImp* node)
{
    if (node != nullptr)
        ++node->m_refCount;
}

CSymExpression::CSymExpression(CSymExpressionImp* node) : m_node(node) {}

CSymExpression::CSymExpression(double value) : m_node(new CSymExpressionImpConst(value)) {}

CSymExpression::CSymExpression(const CSymExpression& other) : m_node(other.m_node)
{
    AddRef(m_node);
}

CSymExpression::CSymExpression(CSymExpression&& other) noexcept : m_node(other.m_node)
{
    other.m_node = nullptr;
}

CSymExpression& CSymExpression::operator=(const CSymExpression& other)
{
    if (other.m_node != m_node) {
        CSymExpressionImp* old = m_node;
        m_node = other.m_node;
        AddRef(m_node);
        Release(old);
    }
    return *this;
}

CSymExpression& CSymExpression::operator=(CSymExpression&& other) noexcept
{
    if (this != &other) {
        CSymExpressionImp* old = m_node;
        m_node = other.m_node;
        other.m_node = nullptr;
        Release(old);
    }
    return *this;
}

CSymExpression::~CSymExpression()
{
    Release(m_node);
}

double CSymExpression::Evaluate(void* argument, bool& error) const
{
    if (m_node == nullptr) {
        error = true;
        return 0;
    }
    return m_node->Evaluate(argument, error);
}
