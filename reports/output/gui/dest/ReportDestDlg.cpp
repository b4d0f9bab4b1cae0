#include "reports/output/gui/dest/ReportDestDlg.h"

#include "reports/output/gui/dest/ReportDestSubEditor.h"
#include "ui/fields/VXField.h"

CDestRecordDialog::CDestRecordDialog(QWidget* parent, unsigned int templateId) : CVXFormDialog(parent, templateId)
{
}

void CDestRecordDialog::Keep(CReportDest& record)
{
    m_kept.emplace_back(&record, record);
}

bool CDestRecordDialog::OnInitDialog()
{
    const bool focus = CVXFormDialog::OnInitDialog();
    if (CVXField* ok = GetOkButtonField())
        ok->Enable();
    for (CSubEditor* editor : GetSubEditors())
        editor->Reload();
    return focus;
}

void CDestRecordDialog::OnCancel()
{
    CVXFormDialog::OnCancel();
    for (auto& [record, kept] : m_kept)
        record->TakeValues(kept);
}

CReportDestDlg::CReportDestDlg(QWidget* parent, CReportDest& report, CReportDest& exportDest)
    : CDestRecordDialog(parent, kBothTemplate)
{
    Keep(report);
    Keep(exportDest);
    m_reportEditor = new CReportDestSubEditor(this, &report, true);
    m_reportEditor->AddOutputSwitch();
    m_exportEditor = new CExportDestSubEditor(this, &exportDest);
    m_exportEditor->AddExportSwitch();
}

CReportDestDlg::CReportDestDlg(QWidget* parent, CReportDest& report, bool withSwitch, bool nameOptional)
    : CDestRecordDialog(parent, withSwitch ? kSwitchTemplate : kNameTemplate)
{
    Keep(report);
    m_reportEditor = new CReportDestSubEditor(this, &report, true);
    if (withSwitch)
        m_reportEditor->AddOutputSwitch();
    else
        m_reportEditor->CreateFileNameField(nameOptional);
}

CVXComboBoxTypedField<std::uint16_t>* CReportDestDlg::GetExportChoiceList() const
{
    return m_exportEditor ? m_exportEditor->GetExportChoiceList() : nullptr;
}

CExportDestDlg::CExportDestDlg(QWidget* parent, CReportDest& exportDest, bool nameOptional)
    : CDestRecordDialog(parent, kTemplate)
{
    Keep(exportDest);
    m_exportEditor = new CExportDestSubEditor(this, &exportDest);
    m_exportEditor->CreateFileNameField(nameOptional);
}

CVXComboBoxTypedField<std::uint16_t>* CExportDestDlg::GetExportChoiceList() const
{
    return m_exportEditor->GetExportChoiceList();
}
