/*
 * Asks for a log comment in a modal form whose edit field writes to m_text, and installs that form
 * as the log's prompt.
 */
#include "sample/gui/SampleLogCommentDlg.h"

#include <memory>

#include "platform/gui/Wnd.h"
#include "sample/log/SampleLogHooks.h"
#include "ui/fields/edit/CharFilter.h"
#include "ui/fields/edit/VXTextEditField.h"

SampleLogCommentDlg::SampleLogCommentDlg(QWidget* parent) : CMessageFormDlg(parent, kTemplateId)
{
    AddField(std::make_unique<CVXTextEditField>(kTextControl, &m_text, kMaxLength, char_filter::DefaultText, 0, 0));
}

void InstallSampleLogCommentPrompt()
{
    SampleLogCommentPromptHook() = [](CWnd* parent, CStr& text) {
        SampleLogCommentDlg dialog(parent ? parent->GetWidget() : nullptr);
        // On cancel the caller's text stays unchanged.
        if (!dialog.RunModal())
            return false;
        text = dialog.GetText();
        // Typing only blanks therefore gives true with an empty text.
        text.Trim();
        return true;
    };
}
