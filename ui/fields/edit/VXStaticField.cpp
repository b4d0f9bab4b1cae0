/*
 * Gives a label the common field behaviour; its control is either taken from the dialog at Attach
 * or made at once from a rectangle.
 */
#include "ui/fields/edit/VXStaticField.h"

#include <QRect>
#include <QWidget>

#include "ui/fields/FieldOwner.h"
#include "ui/fields/edit/ControlCreation.h"

CVXStaticField::CVXStaticField(int controlId) : CVXField(controlId) {}

CVXStaticField::CVXStaticField(IFieldOwner* owner, int controlId) : CVXField(controlId) { m_owner = owner; }

CVXStaticField::CVXStaticField(IFieldOwner* owner, const QRect& rect, std::uint32_t style, int controlId)
    : CVXField(controlId) {
    // The owner is recorded and the window subclassed only once the control exists.
    if (QWidget* widget = CreateFieldControl(owner, "Static", rect, style ? style : kDefaultStyle, controlId, m_text)) {
        m_owner = owner;
        SubclassWindow(widget);
    }
}

bool CVXStaticField::Attach(IFieldOwner* owner) { return AttachDlgControl(owner); }
