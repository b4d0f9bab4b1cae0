#pragma once
// SampleLogCommentDlg: asks for one comment to add to a sample log (template 1109, the
// text in control 1017). InstallSampleLogCommentPrompt makes it the log's prompt.

#include "core/text/Str.h"
#include "ui/dialogs/MessageFormDlg.h"

class SampleLogCommentDlg : public CMessageFormDlg {
public:
    static constexpr unsigned int kTemplateId = 1109;
    static constexpr int kTextControl = 1017;
    static constexpr int kMaxLength = 512;

    explicit SampleLogCommentDlg(QWidget* parent);

    // What was typed, trimmed; empty until OK.
    const CStr& GetText() const { return m_text; }

private:
    CStr m_text;
};

// Installs the dialog as the sample log's comment prompt (SampleLogCommentPromptHook).
void InstallSampleLogCommentPrompt();
