#pragma once
// CVXField: the common base of every field, one control of a form, dialog or view
// bound to one data member. The field does not derive from its widget: once
// attached it watches the widget through a control adapter (platform/gui), which
// tells it the Windows-style notifications in the Windows order.
//
// Protocol: the owning view attaches the field and loads it with its events
// switched off; the user's change marks it modified; losing the focus (or a
// command about to run) validates it and commits a valid change; an invalid value
// stays in the control only, with its error code and message. A field whose
// notifyOwner is off (a cancelled dialog) writes nothing.
//
// The field is also an event server: editors register on it for its clicks,
// commits and selections; every event it raises carries its control id.

#include <QChar>  // the listener interface passes characters by value
#include <memory>
#include <vector>

#include "core/text/Str.h"
#include "platform/gui/ControlListener.h"
#include "ui/events/EventServer.h"

class IFieldOwner;
class QWidget;

namespace platform {
class ControlAdapter;
}

class CVXField : public CEventServer, protected platform::IControlListener {
public:
    // Error codes of validation (see ErrorMessageId for their messages).
    enum : int {
        kNoError = 0,
        kErrorEmpty = 1,         // an empty value where one is required
        kErrorRange = 2,         // a number out of range or unreadable
        kErrorRefusedChar = 4,   // characters the field refuses
        kErrorWarning = 5,       // an editor's cross-field warning
        kErrorNoSuchPath = 8,    // a directory or file name that cannot be used
    };

    explicit CVXField(int controlId);
    ~CVXField() override;

    // With a view: stores it as owner when the view has a window (true), else false.
    // Without one: whether an owner with a window is set. Control fields override it to
    // take their dialog control first (AttachDlgControl).
    virtual bool Attach(IFieldOwner* owner);

    // Sets the text when it differs from the control's (collation compare; the cached
    // text itself always counts as different), as the program's change: no notification.
    virtual void SetText(const CStr& text);
    virtual CStr GetText();

    // The window exists, is visible and enabled.
    virtual bool IsActive() const;
    // The control's widget once the field has taken it; null before.
    virtual QWidget* GetWindow() const;
    // The adapter watching the control; null before the field has taken its control.
    virtual platform::ControlAdapter* GetControl() const;
    // The widgets that make up the field (labels included, for fields that have them).
    virtual std::vector<QWidget*> GetControls() const;

    // Enabling and showing; recorded while there is no window and applied at attach. A
    // disabled field's error does not count for its owner: enabling or disabling a field in
    // error tells the owner that its error is back or gone.
    virtual void Enable(bool enable = true);
    virtual void Disable();
    virtual void SetNotifyOwner(bool notify);
    virtual void Show(bool show = true);
    virtual void Hide();
    virtual bool IsEnabled() const;
    virtual bool IsVisible() const;
    virtual bool HasFocus() const;
    virtual void SetFocus();

    virtual bool IsModified() const;
    virtual void SetModified(bool modified);

    // Base part of committing: false (and nothing changes) while notifyOwner is off or
    // without an owner; marks the owner modified when events are on and the field marks
    // modified; clears modified. Typed fields write their data only when it returned true.
    virtual bool Commit();
    // The error code of the control's current value; 0 in the base.
    virtual int Validate();
    // Shows the data's value in the control; nothing in the base.
    virtual void Load();

    virtual bool HasError() const;
    // valid: clears an error (telling the owner); invalid: sets code unless the field
    // already has an error, which keeps its first code. show: load and show the message.
    virtual void SetErrorState(bool valid, int code, bool show);

    // Focus gained: the field becomes its owner's current field and shows its message.
    virtual void OnSetFocus(QWidget* losing);
    // Focus lost: a modified field is validated and, when valid, committed; the owner
    // then has no current field.
    virtual void OnKillFocus(QWidget* gaining);
    // A command is about to run while the field keeps the focus: validated and committed
    // as on losing the focus, but the field stays current.
    virtual void OnCommitPending();

    virtual void SetErrorText(int code);
    virtual void ShowErrorText();
    virtual void NotifyOwnerModified();

    // Applies a recorded show and enable state once the control exists.
    void ApplyState();
    // For fields whose changes do not make the document modified.
    void DisableModifiedNotify() { m_marksModified = false; }
    // Gives the control back: no more notifications reach the field.
    void UnsubclassWindow();

    int GetControlId() const { return m_controlId; }
    IFieldOwner* GetOwner() const { return m_owner; }
    int GetErrorCode() const { return m_errorCode; }
    const CStr& GetMessage() const { return m_message; }
    bool GetNotifyOwner() const { return m_notifyOwner; }

    // The message id for an error code; 0 for code 0 (no message).
    static unsigned int ErrorMessageId(int code);

protected:
    // The attach of control fields: true at once when the control is taken already;
    // else the base attach, then the dialog control with this field's id is taken
    // (SubclassWindow), the recorded states are applied and a cached text is shown.
    bool AttachDlgControl(IFieldOwner* owner);
    // Watches the widget through the adapter made for its kind.
    void SubclassWindow(QWidget* widget);
    void SubclassWindow(std::unique_ptr<platform::ControlAdapter> adapter);

    // Validates, sets or clears the error and commits a valid value: the common step of
    // losing the focus and of a pending commit.
    void ValidateAndCommit();
    // Tells the owner of the field's error, unless the field is disabled: a disabled field
    // never blocks its form.
    void ReportError();

    // Notifications of the control adapter; derived fields add their own.
    void OnControlSetFocus(QWidget* losing) override;
    void OnControlKillFocus(QWidget* gaining) override;
    void OnControlCommitPending() override;

    int m_controlId;
    IFieldOwner* m_owner = nullptr;
    CStr m_message;
    CStr m_text;
    int m_errorCode = 0;
    bool m_modified = false;
    bool m_notifyOwner = true;
    bool m_marksModified = true;
    int m_showState = 0;    // 0 not set, 1 shown, 2 hidden
    int m_enableState = 0;  // 0 not set, 3 enabled, 4 disabled

private:
    std::unique_ptr<platform::ControlAdapter> m_control;
};
