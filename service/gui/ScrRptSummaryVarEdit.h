#pragma once
// CScrRptSummaryVarEdit: the editor of one summary variable (template 1301): its table,
// symbol name, label, show flag, decimals, statistic family and, below, the novice column
// sub-editors of the two families (only the chosen family's is enabled). OK requires a
// symbol name without spaces, stores the chosen columns and statistics; an empty label
// takes the symbol name. Cancel restores the variable from the snapshot taken on opening.

#include <memory>
#include <vector>

#include "ui/dialogs/MessageFormDlg.h"
#include "ui/fields/choice/EnableIf.h"

class CRecordingRegistry;
class CNoviceRpt1DStatSubEditor;
class CNoviceRpt2DStatSubEditor;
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

    CNoviceRpt1DStatSubEditor& GetEditor1D() const { return *m_editor1D; }
    CNoviceRpt2DStatSubEditor& GetEditor2D() const { return *m_editor2D; }

protected:
    bool CanCloseOnOK() override;
    bool CanCancel() override;

private:
    void StoreChoices();

    CScrRptSummaryVar& m_variable;
    const CRecordingRegistry* m_directory;
    CVXComboBoxField* m_tables = nullptr;
    CNoviceRpt1DStatSubEditor* m_editor1D = nullptr;
    CNoviceRpt2DStatSubEditor* m_editor2D = nullptr;
    // The family conditions of the sub-editors' fields, which the radio group only watches.
    std::vector<std::shared_ptr<NVXActionField::SEnableIf>> m_conditions;
};
