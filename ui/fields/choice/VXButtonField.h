#pragma once
// CVXButtonField: a push button that raises the click event (kind 1) with its control
// id. The adapter delivers the click after the focused field has committed its pending
// edit, for the mouse, Space, the mnemonic and Enter on the focused button.
//
// Events carry the field itself as sender (a CVXField*).

#include <cstdint>

#include "ui/fields/VXField.h"

class QRect;
class QPushButton;

class CVXButtonField : public CVXField {
public:
    explicit CVXButtonField(int controlId);
    // Takes the view's dialog control with this id at once.
    CVXButtonField(IFieldOwner* owner, int controlId);
    // Replaces the view's button with this id by a new push button with the same text,
    // rectangle and id, of the given style, with the icon (resource id) on it.
    CVXButtonField(IFieldOwner* owner, int controlId, unsigned int iconId, std::uint32_t style);
    // Creates the button at run time in the view's window; style 0 means child, visible,
    // tab stop. With an icon the button shows its picture, and the caption (its first '&'
    // removed) becomes the tooltip.
    CVXButtonField(IFieldOwner* owner, const QRect& rect, std::uint32_t style, const CStr& caption, int controlId,
                   unsigned int iconId = 0);

    bool Attach(IFieldOwner* owner) override;

    // The click: raises kind 1 with the control id.
    virtual void OnClicked();

protected:
    void OnControlClicked() override { OnClicked(); }

private:
    // Takes a button made by the field as its control.
    void AttachCreated(IFieldOwner* owner, QPushButton* button, std::uint32_t style, const CStr& caption,
                       unsigned int iconId);
};
