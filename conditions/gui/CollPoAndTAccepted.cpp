#include "conditions/gui/CollPoAndTAccepted.h"

#include "conditions/collpot/CollPoAndTOwner.h"
#include "conditions/collpot/GasCollPoAndT.h"
#include "isotherm/psat/PsatVsTDC.h"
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

void CCollPoAndTAccepted::PutBackAccepted()
{
    // The values only: assigning the block (or its Psat table) would drop their undo
    // snapshots, and the page's Cancel puts back the block as the page found it from them.
    m_block.CopyOptions(*m_accepted);
    m_block.CopyMeasurements(*m_accepted);
    static_cast<CPsatVsT&>(m_block.psatGasPsatVsT) = m_accepted->psatGasPsatVsT;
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
    if (!KeepEnteredPointsOrApply(guard, [this] { PutBackAccepted(); }))
        return false;
    Take();
    return true;
}
