/*
 * Keeps the named views and the current key, and turns a key into a client view through the
 * virtual CreateView. The header reads the entries while it is constructed, so views are added
 * before the header is made.
 */
#include "operation/analysis/gui/WizardFrameBase.h"

#include <algorithm>

#include "operation/analysis/gui/WizardHeaderViewBase.h"

CWizardFrameBase::CWizardFrameBase(CInstrumentControllerBase* controller) : CInstrumentSystemFrame(controller) {}

CWizardFrameBase::~CWizardFrameBase() {
    // The header's destructor calls RemoveView on this frame, so it must go while the frame's base
    // part still stands.
    delete m_header;
    m_header = nullptr;
    viewEntries.clear();
}

bool CWizardFrameBase::AddView(const CStr& caption, int key, std::uint8_t focusFlag) {
    const bool known = std::any_of(viewEntries.begin(), viewEntries.end(), [&](const auto& e) { return e.key == key; });
    if (known) return false;
    viewEntries.push_back({key, caption, focusFlag});
    return true;
}

void CWizardFrameBase::SelectView(int key) {
    currentKey = key;
    // Without a header only the key is kept and no view is made.
    if (!m_header) return;
    m_header->SelectKey(key);
    SetClientView(CreateView(key));
}

const CStr& CWizardFrameBase::GetViewCaption(int index) const {
    // With no entries at() throws, so at least one must have been added.
    if (index < 0 || static_cast<std::size_t>(index) >= viewEntries.size()) index = 0;
    return viewEntries.at(static_cast<std::size_t>(index)).caption;
}

CVXFrameInterface* CWizardFrameBase::CreateView(int) { return nullptr; }

void CWizardFrameBase::SetHeader(CWizardHeaderViewBase* header) {
    m_header = header;
    SetHeaderView(header);
}
