#pragma once
// CVXEditField: the base of the edit fields (text, numeric, directory). It
// watches an edit control for the user's typing:
// - a typed printable character the filter refuses is dropped;
// - every change the user makes is validated at once: an invalid text keeps its
//   error (and colour) and is never written; a valid one marks the field
//   modified and raises the text-changed event (kind 12), and is written at
//   once when the editor asked for commit on change;
// - losing the focus (or a command about to run) validates and commits a
//   modified field; the commit event (kind 4) follows only a commit that wrote
//   the data, so a cancelled dialog or an unchanged value raises none;
// - changes made by the program (SetText, Load) raise nothing.
// Optional prompt and units labels belong to the field and follow its
// enabling and showing.
//
// Concrete fields give Validate and Commit; a Commit that writes its data calls
// NoteWritten.

#include <QColor>
#include <cstdint>
#include <memory>

#include "ui/fields/VXField.h"
#include "ui/fields/edit/CharFilter.h"

class CVXStaticField;
class QRect;

namespace platform {
class EditAdapter;
}

class CVXEditField : public CVXField {
public:
    CVXEditField(int controlId, int promptLabelId = 0, int unitsLabelId = 0);
    // Makes the edit at once in the view's window (pixels); style 0 gives a
    // visible, bordered child with a tab stop that scrolls horizontally.
    CVXEditField(IFieldOwner* owner, const QRect& rect, std::uint32_t style, int controlId, int promptLabelId = 0,
                 int unitsLabelId = 0);
    ~CVXEditField() override;

    // Takes the edit control (and the labels) of the view and applies the
    // filter's case option and the want-return style of multi-line edits.
    bool Attach(IFieldOwner* owner) override;
    void SetText(const CStr& text) override;
    void Enable(bool enable = true) override;
    void Show(bool show = true) override;
    std::vector<QWidget*> GetControls() const override;
    void SetErrorState(bool valid, int code, bool show) override;

    bool Commit() override = 0;
    int Validate() override = 0;
    void Load() override {}

    // Focus lost or a command about to run: validate and commit a modified
    // field, then raise the commit event when the data was written.
    void OnKillFocus(QWidget* gaining) override;
    void OnCommitPending() override;

    // Writes the control's value at once (commit on change); nothing here.
    virtual void Store() {}
    virtual bool IsValidChar(char16_t character) const;
    // The background of the control for its state: yellow for a warning, red
    // for any other error (enabled or not), the button face when disabled,
    // else white.
    virtual QColor CtlColor() const;

    void SetLabelText(const CStr& text);
    void SetUnitsText(const CStr& text);
    CVXStaticField* GetPromptLabel() const { return m_promptLabel.get(); }
    CVXStaticField* GetUnitsLabel() const { return m_unitsLabel.get(); }

    bool IsCommitOnChange() const { return m_commitOnChange; }
    void SetCommitOnChange(bool commit) { m_commitOnChange = commit; }
    std::uint32_t GetFilter() const { return m_filter; }
    void SetFilter(std::uint32_t filter) { m_filter = filter; }
    bool HasInvalidChar(const CStr& text) const;

    platform::EditAdapter* GetEdit() const;

    static constexpr std::uint32_t kDefaultStyle = 0x50810080;

protected:
    // Live validation of the user's change.
    virtual void OnTextChanged();
    // Sets the error code as the control's state demands: 0 clears an error,
    // another code sets it (replacing an earlier one); the owner hears of the
    // change, the message is shown and the control repainted.
    void ApplyErrorCode(int code);
    void Repaint();
    // A commit wrote the field's data (the commit event follows).
    void NoteWritten() { m_wrote = true; }
    // Sets the text as the program: not an edit of the user.
    void SetTextQuietly(const CStr& text);

    bool OnControlChar(QChar character) override;
    void OnControlTextChanged() override;
    void OnControlSetFocus(QWidget* losing) override;
    void OnControlKeyUp(int virtualKey) override;
    void OnControlPaste(const QString& clipboardText) override;

    int m_promptLabelId;
    int m_unitsLabelId;
    std::uint32_t m_filter = 0;
    bool m_trackChanges = true;
    bool m_commitOnChange = false;

private:
    void MakeLabels();
    void ApplyEditStyles();
    void CommitAndAnnounce(bool focusLost, QWidget* gaining);

    std::unique_ptr<CVXStaticField> m_promptLabel;
    std::unique_ptr<CVXStaticField> m_unitsLabel;
    bool m_wrote = false;
};
