#include "ui/wizard/WizzardStateMgr.h"

#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"
#include "ui/wizard/CancelModes.h"
#include "ui/wizard/WizzardView.h"

CWizzardStateMgr::CWizzardStateMgr() : CWizzardState(nullptr) {}

CWizzardStateMgr::~CWizzardStateMgr() {
    *m_alive = false;
    delete m_state;
    m_state = nullptr;
}

void CWizzardStateMgr::OnButton(int index) {
    if (!m_state) {
        CWizzardState::OnButton(index);
        return;
    }
    const std::shared_ptr<bool> alive = m_alive;
    ++m_dispatchDepth;
    m_state->OnButton(index);
    if (!*alive) return;
    if (--m_dispatchDepth == 0) m_leftStates.clear();
}

void CWizzardStateMgr::LeaveState() {
    if (m_state) m_state->Deactivate();
    if (CWizzardView* view = GetWizzardView(); view && (view->GetViewPerState() || !view->GetHostedView())) {
        CancelModes(view->GetViewWindow());
        view->SetView(nullptr);
    }
    CWizzardState* left = m_state;
    m_state = nullptr;
    if (!left) return;
    if (m_dispatchDepth > 0)
        m_leftStates.emplace_back(left);
    else
        delete left;
}

void CWizzardStateMgr::Activate() {
    m_status = kStatusActive;
    LeaveState();
    SetCurrent(nullptr, kNoStateId);
    OnStateChanged();
    UpdateViews();
}

void CWizzardStateMgr::Deactivate() {
    LeaveState();
    SetCurrent(nullptr, kNoStateId);
    OnStateChanged();
    UpdateViews();
    m_status = kStatusInactive;
}

CVXFrameInterface* CWizzardStateMgr::CreateView(CWizzardView* wizardView) {
    return m_state ? m_state->CreateView(wizardView) : nullptr;
}

std::int32_t CWizzardStateMgr::GetStoredSize() const { return 2; }

void CWizzardStateMgr::Load(std::istream& in) {
    LeaveState();
    SetCurrent(nullptr, kNoStateId);
    UpdateViews();
    std::int16_t id = kNoStateId;
    if (ReadLE(in, id)) m_stateId = id;
}

void CWizzardStateMgr::Save(std::ostream& out) const { WriteLE(out, m_stateId); }

bool CWizzardStateMgr::Resume() {
    m_status = kStatusActive;
    return m_state ? m_state->Resume() : true;
}

void CWizzardStateMgr::OnKey(int) {}

CWizzardView* CWizzardStateMgr::GetWizzardView() const { return nullptr; }
