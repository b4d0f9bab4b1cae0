#pragma once
// CScrSummarySubRptEdit: the editor of one summary sub-report (template 1302): title,
// show-if conditions, result name, formula, units, decimals and the four bounds with their
// messages. OK requires a title and a result name and a formula that evaluates over the
// summary's variables; Cancel restores the sub-report from the snapshot taken on opening.

#include "service/summary/ScrSummaryFormula.h"
#include "ui/dialogs/MessageFormDlg.h"

class CRecordingRegistry;
class CScrSummarySubRpt;

class CScrSummarySubRptEdit : public CMessageFormDlg {
public:
    static constexpr unsigned int kTemplate = 1302;

    CScrSummarySubRptEdit(QWidget* parent, CScrSummarySubRpt& sub, const ScrSummaryVarList& variables,
                          const CRecordingRegistry* directory);
    ~CScrSummarySubRptEdit() override;

    // Runs the editor; true on OK.
    static bool Edit(QWidget* parent, CScrSummarySubRpt& sub, const ScrSummaryVarList& variables,
                     const CRecordingRegistry* directory);

protected:
    bool CanCloseOnOK() override;
    bool CanCancel() override;

private:
    CScrSummarySubRpt& m_sub;
    const ScrSummaryVarList& m_variables;
    const CRecordingRegistry* m_directory;
};
