#pragma once
// CScrRptSummaryVarEdit: the editor of one summary variable (template 1301): its table,
// symbol name, label, show flag, decimals and statistic family. OK requires a symbol name
// without spaces; an empty label takes the symbol name. Cancel restores the variable from
// the snapshot taken on opening.

#include "ui/dialogs/MessageFormDlg.h"

class CRecordingRegistry;
class CScrRptSummaryVar;
class CVXComboBoxField;
struct zEvent;

class CScrRptSummaryVarEdit : public CMessageFormDlg {
public:
    static constexpr unsigned int kTemplate = 1301;

    CScrRptSummaryVarEdit(QWidget* parent, CScrRptSummaryVar& variable, const CRecordingRegistry* directory);
    ~CScrRptSummaryVarEdit() override;

    static bool Edit(QWidget* parent, CScrRptSummaryVar& variable, const CRecordingRegistry* directory);

    bool InitFields() override;
    int OnTableChanged(zEvent* event);

protected:
    bool CanCloseOnOK() override;
    bool CanCancel() override;

private:
    CScrRptSummaryVar& m_variable;
    const CRecordingRegistry* m_directory;
    CVXComboBoxField* m_tables = nullptr;
};
