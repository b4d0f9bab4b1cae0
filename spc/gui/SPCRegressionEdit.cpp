/*
 * Edits a regression report in place, with one combo box per axis. The combo boxes write list
 * indexes into m_selected, and TakeVariables turns those indexes into variables owned by the axes.
 * The undo snapshot is pushed before the fields are built, restored by OnCancel and dropped by the
 * destructor.
 */
#include "spc/gui/SPCRegressionEdit.h"

#include "core/log/LogMessage.h"
#include "platform/gui/Wnd.h"
#include "reports/output/gui/options/GraphAxisSubEditor.h"
#include "spc/gui/SPCReportSubEdit.h"
#include "spc/gui/SPCVariablePicker.h"
#include "spc/report/SPCRegression.h"
#include "spc/variables/SPCVarList.h"
#include "spc/variables/SPCVariable.h"
#include "ui/fields/choice/VXCheckField.h"

CSPCRegressionEdit::CSPCRegressionEdit(QWidget* parent, CSPCRegression& report)
    : CMessageFormDlg(parent, kTemplate), m_report(report)
{
    CSPCReportSubEdit::Open(report);
    m_reportEdit = new CSPCReportSubEdit(this, report);
    for (std::size_t i = 0; i < CSPCRegression::kAxisCount; ++i)
        report.axes[i].options.CreateSubEditor(this, kAxisFirstIds[i], false);
    AddField(std::make_unique<CVXCheckField>(kLabelPointsId, &report.labelPoints));
    for (std::size_t i = 0; i < CSPCRegression::kAxisCount; ++i) {
        const CBaseSPCVariable* variable = report.axes[i].variable.get();
        // An axis without a variable, or with one the list does not hold, starts at index 0, which
        // CanCloseOnOK reads as no choice.
        m_selected[i] = variable ? LastMatchingIndex(report.GetVarList(), *variable) : 0;
        // The combo box keeps the address of m_selected[i], so the array must stay a member that
        // lives as long as the fields.
        SPCVariableCombo* combo = MakeSPCVariableCombo(kComboIds[i], &m_selected[i], report.GetVarList());
        AddField(combo);
        combo->AddSelChangeHandler(this, &CSPCRegressionEdit::OnVariableChosen, kComboIds[i], kComboIds[i]);
    }
}

CSPCRegressionEdit::~CSPCRegressionEdit()
{
    CSPCReportSubEdit::Close(m_report);
}

bool CSPCRegressionEdit::OnInitDialog()
{
    const bool focus = CMessageFormDlg::OnInitDialog();
    SetTitle(m_report.GetVarList().GetName() + CStr(u" ") + GetWindowText());
    return focus;
}

void CSPCRegressionEdit::TakeVariables()
{
    for (std::size_t i = 0; i < CSPCRegression::kAxisCount; ++i)
        m_report.axes[i].variable = VariableAt(m_report.GetVarList(), m_selected[i]);
}

int CSPCRegressionEdit::OnVariableChosen(zEvent*)
{
    // TakeVariables reads the indexes of all four axes, so every combo box is committed first, not
    // just the one that changed.
    for (const int id : kComboIds)
        if (CVXField* combo = FindField(id))
            combo->Commit();
    TakeVariables();
    return 0;
}

bool CSPCRegressionEdit::CanCloseOnOK()
{
    if (!CMessageFormDlg::CanCloseOnOK() || !m_reportEdit->AcceptDestination())
        return false;
    CWnd owner(GetWnd());
    // Selections 3, 0, 5, 0 pass, with x and the second y chosen; 0, 2, 0, 0 fails for want of x,
    // and 3, 0, 0, 0 for want of a y.
    if (m_selected[0] == 0 || (m_selected[1] == 0 && m_selected[2] == 0 && m_selected[3] == 0)) {
        CLogMessage().Warning(kNoVariableMessage, &owner);
        return false;
    }
    if (m_report.samples.GetFiles().GetCount() == 0 && !m_report.samples.GetAllSamples()) {
        CLogMessage().Warning(kNoSampleMessage, &owner);
        return false;
    }
    TakeVariables();
    return true;
}

void CSPCRegressionEdit::OnCancel()
{
    CMessageFormDlg::OnCancel();
    m_reportEdit->GiveBack();
}
