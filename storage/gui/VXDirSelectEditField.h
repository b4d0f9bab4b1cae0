#pragma once
// CVXDirSelectEditField: the field through which the user types or browses to a folder.
// It takes an edit control of the form and adds a browse button inside it; it shows the
// bound folder, validates while the user types (red while the folder does not exist:
// error 8), raises the text-changed event (kind 12) on every change the user makes and
// writes the folder back, with the commit event (kind 4), when it loses the focus or the
// user picks a folder with the browse button.
//
// Folder names keep their case: names differ by case on this system, so the control
// does not convert what the user types.

#include <QAction>
#include <QPointer>

#include "ui/fields/edit/VXEditField.h"

class CVXDirSelectEditField : public CVXEditField {
public:
    CVXDirSelectEditField(int controlId, CStr* boundText);
    ~CVXDirSelectEditField() override;

    // Takes the edit control, adds the browse button and loads the bound folder; true at
    // once when attached already.
    bool Attach(IFieldOwner* owner) override;
    // Shows the bound folder (as the program: no events) and validates it.
    void Load() override;
    // 0 for a disabled field; else 0 when the text names an existing folder by an
    // absolute path without wildcards, 8 otherwise.
    int Validate() override;
    // Records and applies the state, then validates (a disabled field has no error).
    void Enable(bool enable = true) override;
    // Writes a valid text to the bound folder (see SetDirectory).
    bool Commit() override;

    // Takes the text as the bound folder unless the bound text names that folder already
    // (a trailing separator makes no difference): then shows it, marks the field modified
    // and validates. Returns whether the bound text changed.
    virtual bool SetDirectory(const CStr& text);
    // The browse button: a folder browser opened at the bound folder; a chosen folder is
    // shown and committed (OnAfterUpdate). Cancelling changes nothing.
    virtual void OnBrowse();
    // After a folder was picked: validates the shown text and, when it is valid, writes
    // it to the bound folder (the owner marked modified when it changed) and raises the
    // commit event. An invalid text stays in the control only, as a typed one does.
    virtual void OnAfterUpdate();

    QAction* GetBrowseAction() const { return m_browseAction; }

protected:
    // Every change the user makes: validated, the field and its owner marked modified,
    // the text-changed event raised.
    void OnTextChanged() override;

private:
    void AddBrowseButton();
    void ShowValidation();
    // Writes the text to the bound folder unless it names that folder already; true
    // when the bound text changed.
    bool TakeFolder(const CStr& text);

    CStr* m_boundText;
    QPointer<QAction> m_browseAction;
    bool m_attached = false;
};
