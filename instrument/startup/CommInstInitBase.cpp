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

void CCommInstInitBase::RemoveSystem(CInstrumentSystemBase* system) {
    for (CInstrumentSystemBase*& slot : m_systems) {
        if (slot == system) slot = nullptr;
    }
}

void CCommInstInitBase::ShowStartupDialog() {
    m_dialogShown = true;
    SetStatusText(kConnectedStatusId);
}

void CCommInstInitBase::SetStatusText(const CStr& text) {
    m_statusId = 0;
    m_statusText = text;
}

void CCommInstInitBase::SetStatusText(unsigned id) {
    m_statusText = CStr(LoadFormat(id));
    m_statusId = id;
}

void CCommInstInitBase::SetBootVersionText(const CStr& text) { m_bootText = text; }
void CCommInstInitBase::SetFirmwareVersionText(const CStr& text) { m_firmwareText = text; }

void CCommInstInitBase::ReleaseProgressDialog() {
    m_dialogShown = false;
    m_dialogWindow = nullptr;
}
