#include "ui/dialogs/ModelessOwner.h"

namespace {
// What Create hands out: an owner of no further kind, deleted through the virtual destructor.
struct SProxy final : CModelessOwner {
    using CModelessOwner::CModelessOwner;
};
}  // namespace

CModelessOwner::CModelessOwner(CVXFormDialog* dialog) : m_dialog(dialog) {
    if (m_dialog) m_dialog->AddObserver(this);
}

CModelessOwner::~CModelessOwner() {
    if (m_dialog && m_dialog->IsModeless() && m_dialog->GetWnd()) m_dialog->DestroyWindow();
    Forget();
}

std::unique_ptr<CModelessOwner> CModelessOwner::Create(CVXFormDialog* dialog, QWidget* parent) {
    std::unique_ptr<CModelessOwner> owner = std::make_unique<SProxy>(dialog);
    if (dialog && !dialog->GetWnd()) owner->CreateModeless(parent);
    return owner;
}

bool CModelessOwner::CreateModeless(QWidget* parent) {
    if (!m_dialog) return false;
    return m_dialog->CreateModeless(parent, m_dialog->GetDialogTemplateId());
}

bool CModelessOwner::Close() {
    bool closed = false;
    if (m_dialog && m_dialog->IsModeless() && m_dialog->GetWnd()) closed = m_dialog->DestroyWindow();
    Forget();
    return closed;
}

void CModelessOwner::OnDialogDestroyed() { m_dialog = nullptr; }

void CModelessOwner::Forget() {
    // A dialog that lives on (modal, or without a window) must not tell a gone owner.
    if (m_dialog) m_dialog->RemoveObserver(this);
    m_dialog = nullptr;
}
