#pragma once
// CGLSPCAdvancedEditor: the advanced page of the SPC options (template 5004): check
// boxes over the options editor's working states, so its choices count only when the
// options editor ends with OK. Cancel puts back the states it found. With program option
// 14 the DFT dual-model boxes (1855, 1856) and their frame (1857) are hidden.

#include "spc/gui/SPCEditorOrder.h"
#include "ui/dialogs/MessageFormDlg.h"

class CGLSPCAdvancedEditor : public CMessageFormDlg {
public:
    static constexpr unsigned int kTemplate = 5004;
    static constexpr int kHiddenOption = 14;

    CGLSPCAdvancedEditor(QWidget* parent, SPCEditorStates& states, const CStr& caption);
    ~CGLSPCAdvancedEditor() override;

    // Runs the page modal; true for OK.
    bool Edit();

protected:
    bool OnInitDialog() override;

private:
    SPCEditorStates& m_states;
    SPCEditorStates m_found;
    CStr m_caption;
};
