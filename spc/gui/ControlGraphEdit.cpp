/*
 * Edits one control graph on a working copy, so a cancelled dialog leaves the report's graph
 * alone. The constructor ties the fields to m_copy and m_selected, OnInitDialog commits the
 * preselected variable, and Edit writes the result back after OK. The graph and the list are held
 * by reference and must outlive the editor.
 */
#include "spc/gui/ControlGraphEdit.h"

#include "core/text/Format.h"
#include "reports/output/gui/options/GraphAxisSubEditor.h"
#include "spc/gui/SPCVariablePicker.h"
#include "spc/variables/SPCVarList.h"
#include "spc/variables/SPCVariable.h"
#include "ui/fields/choice/VXRadioField.h"
#include "ui/fields/edit/VXNumericEditField.h"

bool CControlGraph::Edit(CVXFormDialog* parent, int index, const CBaseSPCVarList& list)
{
    CControlGraphEdit editor(parent ? parent->GetWnd() : nullptr, *this, index, list);
    return editor.Edit();
}

CControlGraphEdit::CControlGraphEdit(QWidget* parent, CControlGraph& graph, int index, const CBaseSPCVarList& list)
    : CMessageFormDlg(parent, kTemplate), m_list(list), m_graph(graph), m_copy(graph), m_index(index)
{
    m_copy.axisOptions.CreateSubEditor(this, kAxisFirstId, false);
    // The variable is edited as an index into the list, apart from the copy; Edit turns the index
    // back into a variable.
    m_selected = LastMatchingIndex(list, graph.GetVariable());
    AddField(MakeSPCVariableCombo(kVariableId, &m_selected, list));

    auto* centre = AddField(std::make_unique<CVXRadioField>(kNoCentreId, kValueCentreId, &m_copy.centreKind));
    auto* centreValue = AddField(
        std::make_unique<CVXNumericEditField<double>>(kCentreValueId, m_copy.centreValue, kCentreValuePrompt));
    centre->EnableWhenSelected(centreValue, kValueCentreId);

    // The group is given by its end ids 1246 and 1248, and the sigma choice 1247 used below lies
    // between them.
    auto* limits = AddField(std::make_unique<CVXRadioField>(kNoLimitsId, kEnteredLimitsId, &m_copy.limitKind));
    auto* nSigma = AddField(std::make_unique<CVXNumericEditField<double>>(kNSigmaId, m_copy.nSigma, kNSigmaPrompt));
    limits->EnableWhenSelected(nSigma, kSigmaLimitsId);
    auto* upper = AddField(
        std::make_unique<CVXNumericEditField<double>>(kUpperLimitId, m_copy.upperLimit, kUpperLimitPrompt));
    auto* lower = AddField(
        std::make_unique<CVXNumericEditField<double>>(kLowerLimitId, m_copy.lowerLimit, kLowerLimitPrompt));
    limits->EnableWhenSelected(upper, kEnteredLimitsId);
    limits->EnableWhenSelected(lower, kEnteredLimitsId);
}

CControlGraphEdit::~CControlGraphEdit() = default;

bool CControlGraphEdit::OnInitDialog()
{
    const bool focus = CMessageFormDlg::OnInitDialog();
    // The index counts from 0 and the caption from 1, so index 2 is shown as graph 3.
    SetTitle(m_list.GetName() + CStr(u" ") + CStr(LoadFormat(kCaption) % (m_index + 1)));
    // The preselected entry counts as chosen, as a new selection would.
    if (CVXField* combo = FindField(kVariableId))
        combo->Commit();
    return focus;
}

bool CControlGraphEdit::Edit()
{
    if (!RunModal())
        return false;
    // The variable must enter the copy before the copy is assigned, or the graph would keep its
    // old one.
    m_copy.SetVariable(*VariableAt(m_list, m_selected));
    m_graph = m_copy;
    return true;
}
