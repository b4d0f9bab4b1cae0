#pragma once
// IFieldOwner: what a field needs of the view that owns it. The base view
// implements it; the field keeps a plain pointer back to its owner.

class CStr;
class CVXField;
class QWidget;

class IFieldOwner {
public:
    // The view's window; null while the view has none.
    virtual QWidget* GetWnd() const = 0;
    // The control with this dialog control id in the view's window; null when none.
    virtual QWidget* GetDlgItem(int controlId) const = 0;

    // The field that has (or last had) the focus; null for none.
    virtual CVXField* GetCurrentField() const = 0;
    virtual void SetCurrentField(CVXField* field) = 0;

    // A field committed a change to its data.
    virtual void SetModified(bool modified) = 0;
    // Shows the current field's message in the view's message line.
    virtual void ShowMessage(const CStr& text) = 0;
    // A field raised an error (null: the view found one while loading), or cleared its error.
    virtual void OnFieldError(CVXField* field) = 0;
    virtual void OnFieldErrorCleared(CVXField* field) = 0;
    // A control's text changed: the view may check that the control is wide enough.
    virtual void CheckControlSize(QWidget* control) = 0;

protected:
    ~IFieldOwner() = default;
};
