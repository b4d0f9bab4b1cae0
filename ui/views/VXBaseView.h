#pragma once
// CVXBaseView: the field-owning side of every form, dialog and view. It owns the
// view's fields (in tab order) and sub-editors, attaches and loads the fields once the
// window exists, knows the current field, collects the fields' errors, carries the
// modified flag and the title, moves the focus, handles Alt-key mnemonics and checks
// that every control is wide enough for its text.
//
// Control ids 2140 and 2141 are the view's invisible tab stops (the focus moves through
// them to the next or previous view of a frame): 2140 is kept first, 2141 last, and the
// focus searches skip them.

#include <QChar>
#include <memory>
#include <vector>

#include "core/text/Str.h"
#include "ui/events/EventServer.h"
#include "ui/fields/FieldOwner.h"

class CSubEditor;
class CVXField;
class QWidget;

class CVXBaseView : public CEventServer, public IFieldOwner {
public:
    static constexpr int kFirstTabStopId = 2140;
    static constexpr int kLastTabStopId = 2141;

    explicit CVXBaseView(int templateId);
    ~CVXBaseView() override;

    // ---- Fields ----------------------------------------------------------------------
    // Takes the field when no field with its control id is in the view (true): before a
    // last entry 2141, else at the end. A refused (or null) field stays the caller's.
    bool AddField(CVXField* field);
    // The same for an owned field: the field, or null when it was refused (and deleted).
    template <class Field>
    Field* AddField(std::unique_ptr<Field> field) {
        Field* raw = field.get();
        if (!AddField(static_cast<CVXField*>(raw))) return nullptr;
        field.release();
        return raw;
    }
    // Inserts at the position; appends as AddField when it is negative or not below the count.
    bool InsertField(CVXField* field, int position);
    CVXField* FindField(int controlId) const;
    int GetFieldCount() const { return static_cast<int>(m_fields.size()); }
    CVXField* GetField(int index) const;

    // Takes the sub-editor (once); CSubEditor's constructor calls it.
    void AddSubEditor(CSubEditor* subEditor);
    void RemoveSubEditor(CSubEditor* subEditor);
    const std::vector<CSubEditor*>& GetSubEditors() const { return m_subEditors; }
    bool IsDestroying() const { return m_destroying; }

    // The field's Enable; without a field the plain dialog control's enabling.
    void EnableField(int controlId, bool enable);
    // Enable or Disable on the field; false when no field has the id.
    bool EnableFieldById(int controlId, bool enable);
    // The field's Show; without a field the plain dialog control's visibility.
    void ShowField(int controlId, bool show);
    void DisableAllFields();
    // A cancelled dialog switches its fields' commits off before it closes.
    void SetFieldsNotify(bool notify);
    // Every field gives its control back; views call it when their window goes.
    void UnsubclassFields();

    // ---- Window and title ------------------------------------------------------------
    virtual void SetTitle(const CStr& title);
    const CStr& GetTitle() const { return m_title; }
    CStr GetWindowText() const;
    int GetTemplateId() const { return m_templateId; }
    virtual bool IsEnabled() const;

    // Attaches the fields not yet loaded to their controls and loads them with their
    // events off; then checks the control sizes. False without a window or when an
    // attach failed (no later field is attached in that pass).
    virtual bool InitFields();
    virtual bool HasFields() const;
    // Every field loads again, then every sub-editor reloads.
    virtual void LoadFields();

    virtual bool IsModified() const;
    virtual bool HasActiveError() const;
    // The entry that refuses a step forward (OK, Next, Start, Finish): the current field
    // when its text does not validate (it takes the error), else the first enabled field
    // in error; its message loaded. Null when every entry is valid.
    CVXField* FindRefusingField();
    // A step forward asked for: with a refusing field its message is shown (ShowMessage and,
    // with box, a warning box) and it takes the focus; true when it refused.
    bool RefuseForFieldError(bool box);

    // ---- Focus -------------------------------------------------------------------------
    // Focuses the current field (choosing the first focusable one when there is none);
    // with no field to focus, the view's window.
    virtual void FocusCurrentField();
    // The same, but with no field to focus the focus stays where it is.
    virtual void FocusField();
    CVXField* FirstFocusField() const;
    CVXField* LastFocusField() const;
    CVXField* GetFirstField() const;
    CVXField* GetLastField() const;
    void SetFirstField(CVXField* field) { m_firstField = field; }
    void SetLastField(CVXField* field) { m_lastField = field; }

    // An Alt-key mnemonic: true when an enabled, visible control's text has it.
    virtual bool ProcessMnemonic(QChar character);

    // ---- Control sizes -----------------------------------------------------------------
    void CheckAllControlSizes();

    // ---- IFieldOwner -------------------------------------------------------------------
    QWidget* GetWnd() const override = 0;
    QWidget* GetDlgItem(int controlId) const override;
    CVXField* GetCurrentField() const override { return m_currentField; }
    void SetCurrentField(CVXField* field) override { m_currentField = field; }
    void SetModified(bool modified) override;
    // Nothing here: message dialogs show it in their status line.
    void ShowMessage(const CStr& text) override;
    void OnFieldError(CVXField* field) override;
    void OnFieldErrorCleared(CVXField* field) override;
    // Logs a control too narrow for its text when "LogDlgSizeError" asks for it.
    void CheckControlSize(QWidget* control) override;

protected:
    // The window is gone: the fields are attached and loaded afresh in the next window,
    // without the errors and changes they had in this one.
    void ForgetFieldWindows();
    // The controls of the window in window order (the template's order when the window
    // was built from one).
    std::vector<QWidget*> ChildControls() const;
    // The next (previous) tab-stop control after `from`.
    QWidget* NextTabItem(QWidget* from, bool previous) const;
    bool IsTabStopField(const CVXField* field) const;
    static bool IsGreyed(const CVXField* field);
    CVXField* FieldOfWindow(const QWidget* window, bool fromEnd) const;

    struct FieldEntry {
        bool loaded = false;
        std::unique_ptr<CVXField> field;
    };
    std::vector<FieldEntry> m_fields;
    std::vector<CSubEditor*> m_subEditors;
    CStr m_title;
    CVXField* m_currentField = nullptr;
    CVXField* m_firstField = nullptr;
    CVXField* m_lastField = nullptr;
    bool m_modified = false;
    bool m_destroying = false;
    int m_templateId;
};
