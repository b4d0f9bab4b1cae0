#pragma once
// CUDRScriptEditor: the dialog (template 1350) that edits one script of a user-defined
// report: its name (2592) and its text (2595, in "Courier New", no length limit, any
// character). OK is enabled only while the trimmed name is not empty.

#include "core/text/Str.h"
#include "ui/dialogs/MessageFormDlg.h"

class CVXTextEditField;
struct zEvent;

class CUDRScriptEditor : public CMessageFormDlg {
public:
    static constexpr unsigned int kTemplate = 1350;
    static constexpr int kNameField = 2592;
    static constexpr int kTextField = 2595;

    CUDRScriptEditor(QWidget* parent, const CStr& name, const CStr& text);
    ~CUDRScriptEditor() override;

    // Runs the dialog modally; on OK the edited name and text are written to the arguments.
    bool Run(CStr& name, CStr& text);

    const CStr& GetName() const { return m_name; }
    const CStr& GetText() const { return m_text; }
    // Whether OK may close: the name field's text, trimmed, is not empty.
    bool HasName() const;

protected:
    bool OnInitDialog() override;
    bool CanCloseOnOK() override;

private:
    int OnNameChanged(zEvent* event);
    void UpdateOk();

    CStr m_name;
    CStr m_text;
    CVXTextEditField* m_nameField = nullptr;
};
