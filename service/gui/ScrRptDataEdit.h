#pragma once
// CScrRptDataEdit: the dialog of a data report (template 1125): its name, the recording
// table its items draw on, and the item list with add (one button per item kind), edit,
// delete and move buttons. It edits the report in place; EditScrRpt keeps the undo
// snapshot that Cancel restores. The list ends with one empty line: an add with
// that line selected appends.

#include <cstdint>

#include "scripts/editing/ScrRptItem.h"
#include "ui/dialogs/MessageFormDlg.h"

class CRecordingRegistry;
class CScrRptData;
class CVXButtonField;
class CVXComboBoxField;
class CVXListBoxField;
struct zEvent;

class CScrRptDataEdit : public CMessageFormDlg {
public:
    static constexpr unsigned int kTemplateId = 1125;
    static constexpr int kName = 1551;
    static constexpr int kTable = 1550;
    static constexpr int kItems = 1560;
    static constexpr int kAddTable = 1552;
    static constexpr int kAddGraph = 1553;
    static constexpr int kAdd1DStat = 1554;
    static constexpr int kAdd2DStat = 1555;
    static constexpr int kAddHistogram = 1558;
    static constexpr int kEdit = 1556;
    static constexpr int kDelete = 1557;
    static constexpr int kMoveUp = 1526;
    static constexpr int kMoveDown = 1527;

    CScrRptDataEdit(QWidget* parent, CScrRptData& report, const CRecordingRegistry* directory);
    ~CScrRptDataEdit() override;

    bool InitFields() override;

    CVXListBoxField* GetItemList() const { return m_items; }
    CVXComboBoxField* GetTableCombo() const { return m_table; }

private:
    int OnAdd(zEvent* event);
    int OnEdit(zEvent* event);
    int OnDelete(zEvent* event);
    int OnMoveUp(zEvent* event);
    int OnMoveDown(zEvent* event);
    int OnItemSelected(zEvent* event);
    int OnTableSelected(zEvent* event);

    // The column list of the report's table; none when the directory lacks it.
    const ScrColumnList* Columns() const;
    // Runs the item's editor with this dialog as parent; true on OK.
    bool RunItemEditor(CScrRptItem& item);
    // The selected line when it is an item's; -1 otherwise.
    int SelectedItem() const;
    // One line per item, the empty line, then the given line selected.
    void FillItems(int select);
    void UpdateButtons();

    CScrRptData& m_report;
    const CRecordingRegistry* m_directory;
    CVXComboBoxField* m_table = nullptr;
    CVXListBoxField* m_items = nullptr;
    CVXButtonField* m_edit = nullptr;
    CVXButtonField* m_delete = nullptr;
};

