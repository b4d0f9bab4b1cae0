/*
 * Shows the advanced check boxes over the caller's own states and undoes the changes on Cancel.
 */
#include "spc/gui/GLSPCAdvancedEditor.h"

#include <array>

#include "core/options/OptionFlags.h"
#include "spc/gui/SPCEditorBoxes.h"

CGLSPCAdvancedEditor::CGLSPCAdvancedEditor(QWidget* parent, SPCEditorStates& states, const CStr& caption)
    : CMessageFormDlg(parent, kTemplate), m_states(states), m_found(states), m_caption(caption)
{
    AddSPCStateBoxes(*this, kTemplate, m_states);
}

CGLSPCAdvancedEditor::~CGLSPCAdvancedEditor() = default;

bool CGLSPCAdvancedEditor::OnInitDialog()
{
    const bool result = CMessageFormDlg::OnInitDialog();
    if (IsOptionSet(kHiddenOption))
        for (const int id : {1855, 1856, 1857})
            ShowField(id, false);
    ShowSPCPoreDimension(*this);
    SetTitle(m_caption);
    return result;
}

bool CGLSPCAdvancedEditor::Edit()
{
    if (RunModal())
        return true;
    // m_states refers to the caller's object, so this puts the snapshot taken in the constructor
    // back where the options editor reads it.
    m_states = m_found;
    return false;
}
