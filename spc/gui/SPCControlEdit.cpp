/*
 * Edits a control chart report in place: the sort field writes to the report's own member and the
 * graph editors change its graphs directly, so a cancel has to restore values, not just discard
 * them. The constructor pushes the undo snapshot before it builds the fields, OnCancel restores
 * from it, and the destructor drops whatever is left. A graph button leads through OnGraphButton
 * to EditGraph, which runs that graph's editor and then refreshes the names.
 */
#include "spc/gui/SPCControlEdit.h"

#include "core/log/LogMessage.h"
#include "platform/gui/Wnd.h"
#include "spc/gui/SPCReportSubEdit.h"
#include "spc/report/SPCControl.h"
#include "spc/variables/SPCVarList.h"
#include "spc/variables/SPCVariable.h"
#include "ui/events/Event.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/choice/VXRadioField.h"
#include "ui/fields/edit/VXStaticField.h"

CSPCControlEdit::CSPCControlEdit(QWidget* parent, CSPCControl& report)
    : CMessageFormDlg(parent, kTemplate), m_report(report)
{
    // Open must come before the sub-editor is made: it can leave a wildcard file name, which the
    // CSPCReportSubEdit constructor replaces.
    CSPCReportSubEdit::Open(report);
    m_reportEdit = new CSPCReportSubEdit(this, report);
    AddField(std::make_unique<CVXRadioField>(kFirstSortId, kLastSortId, &report.sortKind));
    for (const int id : kGraphButtons) {
        auto* button = AddField(std::make_unique<CVXButtonField>(id));
        button->AddClickHandler(this, &CSPCControlEdit::OnGraphButton, id, id);
    }
    for (const int id : kGraphTexts)
        AddField(std::make_unique<CVXStaticField>(id));
}

CSPCControlEdit::~CSPCControlEdit()
{
    CSPCReportSubEdit::Close(m_report);
}

bool CSPCControlEdit::OnInitDialog()
{
    const bool focus = CMessageFormDlg::OnInitDialog();
    ShowGraphVariables();
    EnableField(kUnusedId, false);
    ShowField(kUnusedId, false);
    SetTitle(m_report.GetVarList().GetName() + CStr(u" ") + GetWindowText());
    return focus;
}

void CSPCControlEdit::ShowGraphVariables()
{
    for (std::size_t i = 0; i < CSPCControl::kGraphCount; ++i)
        if (CVXField* text = FindField(kGraphTexts[i]))
            text->SetText(m_report.graphs[i].GetVariable().GetName(ESPCNameForm::ListName));
}

void CSPCControlEdit::EditGraph(int index)
{
    // The method is public, so an index outside 0 to 2 is ignored here before it reaches the graph
    // array.
    if (index < 0 || index >= static_cast<int>(CSPCControl::kGraphCount))
        return;
    m_report.graphs[static_cast<std::size_t>(index)].Edit(this, index, m_report.GetVarList());
    ShowGraphVariables();
}

int CSPCControlEdit::OnGraphButton(zEvent* event)
{
    // The position in kGraphButtons is the graph index: id 1285 sits at position 1 and opens graph
    // 1. A null event opens nothing.
    for (std::size_t i = 0; i < CSPCControl::kGraphCount; ++i)
        if (event && event->id == static_cast<std::uint32_t>(kGraphButtons[i]))
            EditGraph(static_cast<int>(i));
    return 1;
}

bool CSPCControlEdit::CanCloseOnOK()
{
    if (!CMessageFormDlg::CanCloseOnOK() || !m_reportEdit->AcceptDestination())
        return false;
    CWnd owner(GetWnd());
    bool anyVariable = false;
    // Variable id 0 counts as no variable; one graph with another id is enough.
    for (const CControlGraph& graph : m_report.graphs)
        anyVariable = anyVariable || graph.GetVariable().GetId() != 0;
    if (!anyVariable) {
        CLogMessage().Warning(kNoVariableMessage, &owner);
        return false;
    }
    if (m_report.samples.GetFiles().GetCount() == 0 && !m_report.samples.GetAllSamples()) {
        CLogMessage().Warning(kNoSampleMessage, &owner);
        return false;
    }
    return true;
}

void CSPCControlEdit::OnCancel()
{
    // The sub-editor is still used after the base call, so it must outlive that call.
    CMessageFormDlg::OnCancel();
    m_reportEdit->GiveBack();
}
