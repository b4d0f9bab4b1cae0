#pragma once
// The field over a form dialog's OK or Cancel button: it raises the click event
// (kind 1) with its control id.
//
// The Cancel button does not commit: a click on it neither takes the focus from the
// field being edited (which would commit that field on losing it) nor lets the focused
// field commit its pending edit first, as other buttons do. So cancelling writes nothing
// that was typed since the field got the focus.

#include "ui/fields/VXField.h"

class CFormButtonField : public CVXField {
public:
    enum class Role { Ok, Cancel };
    CFormButtonField(int controlId, Role role);

    bool Attach(IFieldOwner* owner) override;
    Role GetRole() const { return m_role; }

protected:
    void OnControlClicked() override;

private:
    Role m_role;
};
