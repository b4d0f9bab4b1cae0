#include "conditions/gui/CollPoAndTAccepted.h"

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/collpot/CollPoAndTOwner.h"
#include "conditions/collpot/GasCollPoAndT.h"
#include "isotherm/gui/PSatTableEditor.h"
#include "isotherm/psat/PsatVsTDC.h"
#include "sample/info/EnteredPointsGuard.h"

CCollPoAndTAccepted::CCollPoAndTAccepted(CGasCollPoAndT& block)
    : m_block(block), m_accepted(std::make_unique<CGasCollPoAndT>(block))
{
    if (const CCollPsatAdsorptiveData* gas = m_block.GetPsatGas())
        m_acceptedGas = std::make_unique<CAdsorptiveDataSubset::SData>(gas->GetData());
}

CCollPoAndTAccepted::~CCollPoAndTAccepted() = default;

void CCollPoAndTAccepted::Take()
{
    *m_accepted = m_block;
    if (const CCollPsatAdsorptiveData* gas = m_block.GetPsatGas(); gas && m_acceptedGas)
        *m_acceptedGas = gas->GetData();
}

void CCollPoAndTAccepted::PutBackAccepted()
{
    // The values only: assigning the block (or its Psat table) would drop their undo
    // snapshots, and the page's Cancel puts back the block as the page found it from them.
    m_block.CopyOptions(*m_accepted);
    m_block.CopyMeasurements(*m_accepted);
    static_cast<CPsatVsT&>(m_block.psatGasPsatVsT) = m_accepted->psatGasPsatVsT;
    // A file chosen in the Psat-gas combo replaced the whole record, as this puts it back.
    if (CCollPsatAdsorptiveData* gas = m_block.GetPsatGas(); gas && m_acceptedGas)
        gas->GetData() = *m_acceptedGas;
}

bool CCollPoAndTAccepted::Apply(const std::function<void()>& alsoRestore)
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
    const bool stands = KeepEnteredPointsOrApply(guard, [this, &alsoRestore] {
        PutBackAccepted();
        if (alsoRestore)
            alsoRestore();
    });
    if (!stands)
        return false;
    Take();
    return true;
}

void CCollPoAndTAccepted::CheckPsatWindow(const std::shared_ptr<CCollPoAndTAccepted>& accepted,
                                          PSatTableEditor& window)
{
    ICollPoAndTOwner* owner = accepted ? accepted->m_block.GetOwner() : nullptr;
    if (owner == nullptr || owner->GetEnteredPointsGuard() == nullptr)
        return;
    // The page may close before its Psat window: the window then checks nothing more.
    const std::weak_ptr<CCollPoAndTAccepted> page = accepted;
    window.SetChangeCheck(
        [page](const std::function<void()>& restore) {
            const std::shared_ptr<CCollPoAndTAccepted> held = page.lock();
            return held == nullptr || held->Apply(restore);
        },
        [page] {
            const std::shared_ptr<CCollPoAndTAccepted> held = page.lock();
            if (held == nullptr)
                return;
            if (ICollPoAndTOwner* blockOwner = held->m_block.GetOwner()) {
                if (IEnteredPointsGuard* guard = blockOwner->GetEnteredPointsGuard())
                    guard->ReduceWithKeptSetting();
                else
                    blockOwner->OnPoAndTChanged();
            }
            held->Take();
        });
}
