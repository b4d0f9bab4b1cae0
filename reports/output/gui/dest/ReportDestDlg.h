#pragma once
// The destination dialogs. Each edits the caller's records directly through its
// destination forms and keeps a copy of every record as it was when the dialog was
// made: Cancel puts the records back exactly. OK is refused while an enabled field
// shows an error (a file name that does not make a usable file).

#include <utility>
#include <vector>

#include "storage/reportservices/ReportDestRecord.h"
#include "ui/dialogs/VXFormDialog.h"
#include "ui/fields/lists/VXComboBoxTypedField.h"

class CExportDestSubEditor;
class CReportDestSubEditor;

// The shared part: the kept copies and their restoring.
class CDestRecordDialog : public CVXFormDialog {
public:
    CDestRecordDialog(QWidget* parent, unsigned int templateId);

    void OnCancel() override;

protected:
    // Keeps the record's present values for Cancel.
    void Keep(CReportDest& record);
    bool OnInitDialog() override;

private:
    std::vector<std::pair<CReportDest*, CReportDest>> m_kept;
};

class CReportDestDlg : public CDestRecordDialog {
public:
    static constexpr unsigned int kBothTemplate = 1253;
    static constexpr unsigned int kSwitchTemplate = 1262;
    static constexpr unsigned int kNameTemplate = 1264;

    // A report destination with its output switch and an export destination with its
    // export switch.
    CReportDestDlg(QWidget* parent, CReportDest& report, CReportDest& exportDest);
    // One report destination: with its output switch, or else with a file name field.
    CReportDestDlg(QWidget* parent, CReportDest& report, bool withSwitch, bool nameOptional);

    // The export choice list (null without an export destination), for the caller's items.
    CVXComboBoxTypedField<std::uint16_t>* GetExportChoiceList() const;
    CExportDestSubEditor* GetExportEditor() const { return m_exportEditor; }
    CReportDestSubEditor* GetReportEditor() const { return m_reportEditor; }

private:
    CReportDestSubEditor* m_reportEditor = nullptr;
    CExportDestSubEditor* m_exportEditor = nullptr;
};

class CExportDestDlg : public CDestRecordDialog {
public:
    static constexpr unsigned int kTemplate = 1266;

    CExportDestDlg(QWidget* parent, CReportDest& exportDest, bool nameOptional);

    CVXComboBoxTypedField<std::uint16_t>* GetExportChoiceList() const;
    CExportDestSubEditor* GetExportEditor() const { return m_exportEditor; }

private:
    CExportDestSubEditor* m_exportEditor = nullptr;
};
