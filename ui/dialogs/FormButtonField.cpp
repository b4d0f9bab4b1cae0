#include "ui/dialogs/FormButtonField.h"

#include <QAbstractButton>

#include "platform/gui/ControlAdapter.h"
#include "ui/fields/FieldOwner.h"

CFormButtonField::CFormButtonField(int controlId, Role role) : CVXField(controlId), m_role(role) {}

bool CFormButtonField::Attach(IFieldOwner* owner) {
    if (m_role == Role::Ok) return AttachDlgControl(owner);
    if (GetWindow()) return true;
    if (!CVXField::Attach(owner)) return false;
    QWidget* control = m_owner->GetDlgItem(m_controlId);
    if (!control) return false;
    // A plain adapter (focus only): the button adapter would commit the focused field first.
    auto adapter = std::make_unique<platform::ControlAdapter>(control, static_cast<platform::IControlListener*>(this));
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        // Tab still reaches the button, a mouse click leaves the focus where it is.
        button->setFocusPolicy((button->focusPolicy() & Qt::TabFocus) ? Qt::TabFocus : Qt::NoFocus);
        platform::ControlAdapter* raw = adapter.get();
        QObject::connect(button, &QAbstractButton::clicked, raw, [this, raw] {
            if (raw->IsAttached()) OnControlClicked();
        });
    }
    SubclassWindow(std::move(adapter));
    ApplyState();
    return true;
}

void CFormButtonField::OnControlClicked() { Fire(GetWindow(), kEventClick, static_cast<std::uint32_t>(m_controlId)); }
