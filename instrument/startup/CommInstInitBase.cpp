/*
 * Keeps the start-up's status and version texts whether or not a progress dialog is open, and
 * passes each change on to the dialog while there is one. It also clears and shuts down the
 * instrument systems held in the slots.
 */
#include "instrument/startup/CommInstInitBase.h"

#include "core/log/LogMessage.h"
#include "core/text/Format.h"

CCommInstInitBase::~CCommInstInitBase() = default;

bool CCommInstInitBase::IsLinkErrorFatal(int code) {
    // The systems' own start-up-failed handling comes with the instrument systems; until
    // one takes a slot there is nothing to tell.
    return code >= kFatalLinkErrorCode;
}

void CCommInstInitBase::ShowError(unsigned id) {
    CStr title;
    GetTitle(title);
    CLogMessage().Message(CStr(LoadFormat(id) % title));
}

unsigned CCommInstInitBase::GetUpdateQuestion(const CStr&, const CStr&) { return kUpdateQuestionId; }

bool CCommInstInitBase::RemoveSystem(CInstrumentComSystem* system) {
    for (CInstrumentComSystem*& slot : m_systems) {
        // The search goes on after a match, because one system may hold several slots.
        if (slot == system) slot = nullptr;
    }
    return !HasSystems();
}

void CCommInstInitBase::ShutdownSystems() {
    // A shutdown may empty slots or, with the last system, delete this object, so the loop runs on
    // a local copy and touches no member.
    const auto systems = m_systems;
    for (CInstrumentComSystem* system : systems) {
        if (system != nullptr) system->Shutdown(false, true);
    }
}

void CCommInstInitBase::ShowStartupDialog(std::shared_ptr<CStartupProgressView> dialog) {
    m_dialog = std::move(dialog);
    if (m_dialog) {
        // Versions that arrived before the dialog opened are shown now; the status is replaced by
        // the connected text, even when the dialog is null.
        m_dialog->SetBootVersionText(m_bootText);
        m_dialog->SetFirmwareVersionText(m_firmwareText);
    }
    SetStatusText(kConnectedStatusId);
}

void CCommInstInitBase::SetStatusText(const CStr& text) {
    m_statusId = 0;
    m_statusText = text;
    if (m_dialog) m_dialog->SetStatusText(text);
}

void CCommInstInitBase::SetStatusText(unsigned id) {
    SetStatusText(CStr(LoadFormat(id)));
    // Set last, because the text overload resets the id to 0, its mark for a text without an id.
    m_statusId = id;
}

void CCommInstInitBase::SetBootVersionText(const CStr& text) {
    m_bootText = text;
    if (m_dialog) m_dialog->SetBootVersionText(text);
}

void CCommInstInitBase::SetFirmwareVersionText(const CStr& text) {
    m_firmwareText = text;
    if (m_dialog) m_dialog->SetFirmwareVersionText(text);
}

CWnd* CCommInstInitBase::GetDialogWindow() const { return m_dialog ? m_dialog->GetWindow() : nullptr; }

void CCommInstInitBase::ReleaseProgressDialog() { m_dialog.reset(); }
