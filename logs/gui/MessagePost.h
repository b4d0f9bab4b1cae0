#pragma once
// CMessagePost: a modeless message window (a form dialog) that shows one message of the
// log and stays beside the work until the user closes it. It registers with its CLogUI
// while it lives, so that a notice is not posted twice and a post's text can be replaced;
// once its window is gone the dialog deletes itself and leaves that list.

#include "core/text/Str.h"
#include "ui/dialogs/VXFormDialog.h"

class CLogUI;
class CVXStaticField;

class CMessagePost : public CVXFormDialog {
public:
    static constexpr unsigned int kTemplateWithButton = 1071;
    static constexpr unsigned int kTemplateCompact = 1072;
    static constexpr int kTextControlId = 1007;

    // variant non-zero: the window with a close button (template 1071); zero: the compact
    // one (1072). Parent: the program's main window, when there is one. The window itself
    // is made by CreateModeless.
    CMessagePost(const CStr& text, CLogUI* owner, int variant);
    ~CMessagePost() override;

    const CStr& GetMessageText() const { return m_text; }
    // The text and the shown label both take the new text.
    void SetMessageText(const CStr& text);
    // The CLogUI goes first: it forgets the post (the post no longer reports to it).
    void ForgetOwner() { m_owner = nullptr; }

protected:
    bool OnInitDialog() override;

private:
    CVXStaticField* m_textField = nullptr;
    CStr m_text;
    CLogUI* m_owner;
};
