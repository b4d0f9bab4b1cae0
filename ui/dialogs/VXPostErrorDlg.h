#pragma once
// CVXPostErrorDlg: the small form dialog that shows a message under the program's name,
// with OK and Cancel or with a single centred button. The text stands in the read-only
// edit control 1007 of template 1259 (the large form) or 1263 (the compact one); the
// buttons keep the template's texts unless others are given.

#include "ui/dialogs/VXFormDialog.h"

class CVXTextEditField;

class CVXPostErrorDlg : public CVXFormDialog {
public:
    static constexpr unsigned int kLargeTemplateId = 1259;
    static constexpr unsigned int kCompactTemplateId = 1263;
    static constexpr int kTextId = 1007;

    // largeTemplate picks template 1259, else 1263. Without showCancel the dialog has one
    // button: OK, moved to the middle between the two button places.
    CVXPostErrorDlg(QWidget* parent, const CStr& text, bool largeTemplate = false, bool showCancel = false,
                    const CStr& okText = CStr(), const CStr& cancelText = CStr());

    // Replaces both button texts; an empty one keeps the template's. Before the dialog runs.
    void SetButtonTexts(const CStr& okText, const CStr& cancelText);
    // Cancel, the answer that changes nothing, is the default button and has the focus, so
    // that Enter never confirms a question the user has not read. Before the dialog runs.
    void MakeCancelTheDefault() { m_cancelDefault = true; }

    const CStr& GetText() const { return m_text; }
    CVXTextEditField* GetTextField() const { return m_textField; }

protected:
    bool OnInitDialog() override;

private:
    CStr m_text;
    CVXTextEditField* m_textField = nullptr;
    CStr m_okText;
    CStr m_cancelText;
    bool m_showCancel;
    bool m_cancelDefault = false;
};
