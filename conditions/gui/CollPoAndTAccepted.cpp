#include "conditions/gui/CollPoAndTAccepted.h"

#include "conditions/collpot/CollPoAndTOwner.h"
#include "conditions/collpot/GasCollPoAndT.h"
#include "sample/info/EnteredPointsGuard.h"

CCollPoAndTAccepted::CCollPoAndTAccepted(CGasCollPoAndT& block)
    : m_block(block), m_accepted(std::make_unique<CGasCollPoAndT>(block))
{
}

CCollPoAndTAccepted::~CCollPoAndTAccepted() = default;

void CCollPoAndTAccepted::Take()
{
    *m_accepted = m_block;
}

bool CCollPoAndTAccepted::Apply()
{
    ICollPoAndTOwner* owner = m_block.GetOwner();
    if (owner == nullptr)
        return true;
    IEnteredPointsGuard* guard = owner->GetEnteredPointsGuard();
    if (guard == nullptr) {
        owner->OnPoAndTChanged();
        Take();
        return true;
    }
    if (!KeepEnteredPointsOrApply(guard, [this] { m_block = *m_accepted; }))
        return false;
    Take();
    return true;
}
