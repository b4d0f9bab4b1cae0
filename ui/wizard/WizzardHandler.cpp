#include "ui/wizard/WizzardHandler.h"

#include <QMdiSubWindow>
#include <QMetaObject>
#include <QPointer>

#include "ui/frames/VXViewFrame.h"
#include "ui/wizard/WizzardButtonView.h"
#include "ui/wizard/WizzardHostFrame.h"
#include "ui/wizard/WizzardView.h"

namespace {

// The frame closes once the event in hand is done, through its window as a close by the
// user would (the frame may still refuse).
void PostClose(CVXViewFrame* frame) {
    QWidget* window = frame->GetSubWindow();
    if (!window) window = frame;
    const QPointer<QWidget> target(window);
    QMetaObject::invokeMethod(
        window,
        [target] {
            if (target) target->close();
        },
        Qt::QueuedConnection);
}

}  // namespace

CWizzardHandler::CWizzardHandler() {
    for (int i = 0; i < kButtonCount; ++i)
        m_captions[static_cast<std::size_t>(i)] = CStr(kFirstCaptionId + static_cast<unsigned int>(i));
}

CWizzardHandler::~CWizzardHandler() {
    if (m_buttonView) m_buttonView->ForgetWizzard();
    m_buttonView = nullptr;
    m_wizardView.reset();
}

bool CWizzardHandler::IsButtonActive(int index) const {
    if (!IsButtonIndex(index)) return false;
    const auto i = static_cast<std::size_t>(index);
    return m_visible[i] != 0 && m_enabled[i] != 0;
}

void CWizzardHandler::Deactivate() {
    if (m_buttonView) {
        if (CVXViewFrame* frame = m_buttonView->GetFrame()) {
            if (auto* host = dynamic_cast<IWizzardHostFrame*>(frame)) host->SetWizzardButtonView(nullptr);
            frame->RemoveView(m_buttonView);
            PostClose(frame);
        }
    }
    CWizzardStateMgr::Deactivate();
}

void CWizzardHandler::SetButtonEnabled(int index, bool on) {
    if (!IsButtonIndex(index)) return;
    m_enabled[static_cast<std::size_t>(index)] = on ? 1 : 0;
    if (m_buttonView) m_buttonView->UpdateButtonEnabled(index);
}

void CWizzardHandler::SetButtonText(int index, const CStr& text) {
    if (!IsButtonIndex(index)) return;
    m_captions[static_cast<std::size_t>(index)] = text;
    if (m_buttonView) m_buttonView->UpdateButtonText(index);
}

void CWizzardHandler::SetButtonVisible(int index, bool on) {
    if (!IsButtonIndex(index)) return;
    m_visible[static_cast<std::size_t>(index)] = on ? 1 : 0;
    if (m_buttonView) m_buttonView->UpdateButtonVisible(index);
}

void CWizzardHandler::UpdateViews() {
    if (m_wizardView) m_wizardView->Refresh();
    if (m_buttonView) m_buttonView->UpdateDefaultButton();
}

CVXFrameInterface* CWizzardHandler::GetCurrentView() const {
    return m_wizardView ? m_wizardView->GetHostedView() : nullptr;
}

void CWizzardHandler::OnStateChanged() {}

void CWizzardHandler::OnKey(int key) {
    const auto wanted = static_cast<std::uint16_t>(key);
    const int current = GetStateId();
    for (const STransition& row : m_transitions) {
        if (row.from != current || row.key != wanted) continue;
        if (row.to != 0)
            SetState(CreateState(row.to), row.to, true);
        else
            Deactivate();
        return;
    }
}

CWizzardButtonView* CWizzardHandler::CreateButtonView(CVXViewFrame* frame) {
    if (!frame) return m_buttonView;
    if (m_buttonView && m_buttonView->GetFrame() == frame) return m_buttonView;
    // A bar still held from a closed window goes with that window (its deletion is
    // deferred): the new window gets a bar of its own, never one it cannot outlive.
    if (m_buttonView) m_buttonView->ForgetWizzard();
    m_buttonView = new CWizzardButtonView(frame, this);
    frame->SetActiveView(m_buttonView);
    if (auto* host = dynamic_cast<IWizzardHostFrame*>(frame)) host->SetWizzardButtonView(m_buttonView);
    return m_buttonView;
}

CWizzardView* CWizzardHandler::CreateWizzardView(CVXViewFrame* frame) {
    if (!m_wizardView) m_wizardView = std::make_unique<CWizzardView>(frame, this);
    return m_wizardView.get();
}

CWizzardState* CWizzardHandler::CreateState(int) { return nullptr; }

void CWizzardHandler::AddTransition(int from, int key, int to) {
    m_transitions.push_back(
        {static_cast<std::int16_t>(from), static_cast<std::uint16_t>(key), static_cast<std::int16_t>(to)});
}

void CWizzardHandler::SetState(CWizzardState* state, int id, bool activate) {
    LeaveState();
    SetCurrent(state, static_cast<std::int16_t>(id));
    if (state && activate) state->Activate();
    if (state && !activate) {
        UpdateViews();
        return;
    }
    if (activate) OnStateChanged();
    UpdateViews();
}

bool CWizzardHandler::IsButtonVisible(int index) const {
    return IsButtonIndex(index) && m_visible[static_cast<std::size_t>(index)] != 0;
}

bool CWizzardHandler::IsButtonEnabled(int index) const {
    return IsButtonIndex(index) && m_enabled[static_cast<std::size_t>(index)] != 0;
}

CStr CWizzardHandler::GetButtonText(int index) const {
    return IsButtonIndex(index) ? m_captions[static_cast<std::size_t>(index)] : CStr();
}

void CWizzardHandler::ForgetButtonView(const CWizzardButtonView* view) {
    if (m_buttonView == view) m_buttonView = nullptr;
}

void CWizzardHandler::ForgetWizzardView(const CWizzardView* view) {
    // The wizard's own reset has already let go of the pointer it deletes.
    if (m_wizardView.get() == view) static_cast<void>(m_wizardView.release());
}
