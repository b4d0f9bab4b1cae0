#include "ui/wizard/WizzardState.h"

CWizzardState::CWizzardState(CWizzardState* owner) : m_owner(owner) {}

CWizzardState::~CWizzardState() = default;

bool CWizzardState::IsButtonActive(int index) const { return m_owner && m_owner->IsButtonActive(index); }

void CWizzardState::OnButton(int index) {
    switch (index) {
    case 0: OnButton0(); break;
    case 1: OnButton1(); break;
    case 2: OnButton2(); break;
    case 3: OnButton3(); break;
    default: break;
    }
}

void CWizzardState::OnButton1() {}
void CWizzardState::OnButton0() {}
void CWizzardState::OnButton2() {}
void CWizzardState::OnButton3() {}

void CWizzardState::Activate() { m_status = kStatusActive; }

void CWizzardState::Deactivate() { m_status = kStatusInactive; }

void CWizzardState::SetButtonEnabled(int index, bool on) {
    if (m_owner) m_owner->SetButtonEnabled(index, on);
}

void CWizzardState::SetButtonText(int index, const CStr& text) {
    if (m_owner) m_owner->SetButtonText(index, text);
}

void CWizzardState::UpdateViews() {
    if (m_owner) m_owner->UpdateViews();
}

CVXFrameInterface* CWizzardState::CreateView(CWizzardView*) { return nullptr; }

CVXFrameInterface* CWizzardState::GetCurrentView() const { return m_owner ? m_owner->GetCurrentView() : nullptr; }

void CWizzardState::OnFrameNotify(std::intptr_t, std::intptr_t) {}

std::int32_t CWizzardState::GetStoredSize() const { return 0; }

void CWizzardState::Load(std::istream&) {}

void CWizzardState::Save(std::ostream&) const {}

bool CWizzardState::Resume() {
    m_status = kStatusActive;
    return true;
}

void CWizzardState::OnStateChanged() {
    if (m_owner) m_owner->OnStateChanged();
}

CWizzardButtonView* CWizzardState::GetButtonView() const { return m_owner ? m_owner->GetButtonView() : nullptr; }
