/*
 * Turns the variable list into one state per editor position, lets check boxes change the states,
 * and rebuilds the list from them on OK. The constructor fills m_committed from the list and
 * derives m_working from it. The boxes here and the advanced page both work on m_working, which
 * Commit carries back to the list.
 */
#include "spc/gui/GLSPCOptionsEditor.h"

#include <QAbstractButton>

#include "core/gui/QtText.h"
#include "sample/info/UserParameter.h"
#include "spc/gui/GLSPCAdvancedEditor.h"
#include "spc/gui/SPCEditorBoxes.h"
#include "spc/variables/GasLibSPCVariable.h"
#include "spc/variables/SPCVarList.h"
#include "spc/variables/SampleUserValueNames.h"
#include "ui/fields/choice/VXButtonField.h"

namespace {

constexpr int kFirstUserPosition = 43;
constexpr int kUserRows = 3;

}  // namespace

CGLSPCOptionsEditor::CGLSPCOptionsEditor(QWidget* parent, CGasLibSPCVarList& list)
    : CMessageFormDlg(parent, kTemplate), m_list(list)
{
    for (int position = 0; position < kSPCEditorPositions; ++position)
        m_committed[static_cast<std::size_t>(position)] = list.IndexOfId(SPCEditorId(position)) != -1 ? 1 : 0;
    m_working = m_committed;
    // User row k sits at position 43 + k, so k = 2 clears position 45. The box of such a row is
    // hidden and the user could not untick it, so its variable would otherwise stay in the list.
    for (int k = 0; k < kUserRows; ++k)
        if (RowSwitchedOff(k))
            m_working[static_cast<std::size_t>(kFirstUserPosition + k)] = 0;
    AddSPCStateBoxes(*this, kTemplate, m_working);
    if (SPCTemplateHolds(kTemplate, kAdvancedButton)) {
        auto* advanced = AddField(std::make_unique<CVXButtonField>(kAdvancedButton));
        advanced->AddClickHandler(this, &CGLSPCOptionsEditor::OnAdvanced, kAdvancedButton);
    }
}

CGLSPCOptionsEditor::~CGLSPCOptionsEditor() = default;

bool CGLSPCOptionsEditor::RowSwitchedOff(int k)
{
    // The lookup counts rows from 1, so k = 0 asks for row 1. A row that is not found counts as
    // switched on.
    const CUserParameter* row = GetSampleUserValueRow(k + 1);
    return row != nullptr && row->hidden != 0;
}

bool CGLSPCOptionsEditor::OnInitDialog()
{
    const bool result = CMessageFormDlg::OnInitDialog();
    for (int k = 0; k < kUserRows; ++k) {
        const int box = SPCEditorBox(kFirstUserPosition + k);
        if (RowSwitchedOff(k))
            ShowField(box, false);
        else if (auto* button = qobject_cast<QAbstractButton*>(GetDlgItem(box)))
            button->setText(ToQString(GetSampleUserValueName(k + 1)));
    }
    ShowSPCPoreDimension(*this);
    SetTitle(m_list.GetName() + CStr(u" ") + GetWindowText());
    return result;
}

int CGLSPCOptionsEditor::OnAdvanced(zEvent*)
{
    CGLSPCAdvancedEditor advanced(GetWnd(), m_working, GetWindowText());
    advanced.Edit();
    // The advanced page works on the same states, so the fields here are loaded again once it
    // closes.
    LoadFields();
    return 1;
}

bool CGLSPCOptionsEditor::Edit()
{
    if (!RunModal())
        return false;
    Commit();
    return true;
}

void CGLSPCOptionsEditor::Commit()
{
    m_committed = m_working;
    m_list.ResetToEmpty();
    // Walking the positions upwards gives the list the editor's order, whatever order it had
    // before.
    for (int position = 0; position < kSPCEditorPositions; ++position) {
        if (m_committed[static_cast<std::size_t>(position)] == 0)
            continue;
        CGasLibSPCVariable variable;
        variable.SetId(SPCEditorId(position));
        variable.SetFirstParam(m_firstParam.GetValue());
        variable.SetSecondParam(0.0);
        m_list.Append(variable);
    }
}
