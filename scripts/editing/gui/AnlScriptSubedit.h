#pragma once
// CScrAnlScriptSubedit: the script editor on a host view's dialog. The user inserts a
// step of a kind allowed at the selected row through the step's dialog, edits or views
// a step, deletes one (a block start or stop takes its partner along), duplicates one,
// moves one up or down without crossing another block's boundary, clears all, and
// imports the steps of a service-test file through the host (IScrScriptImportHost).
// Each button exists only where the host's dialog has its control. The script stays
// under an undo snapshot while the editor lives; the host restores it to undo.

#include <cstdint>
#include <vector>

#include "scripts/steps/AnlStep.h"
#include "ui/views/SubEditor.h"

class CScrAnlScript;
class CScrStepsListCtrl;
class CVXButtonField;
class CVXStaticField;
class IScrScriptImportHost;
struct zEvent;

class CScrAnlScriptSubedit : public CSubEditor {
public:
    enum : int {
        kInsertId = 1502,
        kEditId = 1503,
        kDeleteId = 1504,
        kClearAllId = 1505,
        kListId = 1506,
        kDetailsId = 1507,
        kDuplicateId = 1511,
        kImportId = 1518,
        kMoveUpId = 1528,
        kMoveDownId = 1530,
    };

    CScrAnlScriptSubedit(CVXBaseView* owner, std::int32_t kind, CScrAnlScript& script, bool editable);
    ~CScrAnlScriptSubedit() override;

    void Reload() override;

    // Moves the step of the row one place (direction -1 up, 1 down) unless a block
    // boundary stands in the way.
    void MoveStep(int row, int direction);

    CScrStepsListCtrl* GetList() const { return m_list; }
    CVXButtonField* GetButton(int controlId) const;

private:
    int OnInsert(zEvent* event);
    int OnEdit(zEvent* event);
    int OnDelete(zEvent* event);
    int OnClearAll(zEvent* event);
    int OnDuplicate(zEvent* event);
    int OnImport(zEvent* event);
    int OnMoveUp(zEvent* event);
    int OnMoveDown(zEvent* event);
    int OnDoubleClick(zEvent* event);
    int OnSelChange(zEvent* event);

    void AddButton(int controlId, int (CScrAnlScriptSubedit::*handler)(zEvent*));
    void UpdateButtons();
    bool IsButtonEnabled(int controlId) const;
    void EnableButton(int controlId, bool enable);
    // The selected row; -1 when none.
    int SelectedRow() const;
    // The insert position: the selected row, or the end for none.
    int InsertPosition() const;
    std::vector<const CScrAnlStep*> StepList() const;
    // Replaces the rows from first to last (-1: the end row), selects `selected` and
    // keeps it in view.
    void RenderRows(int first, int selected, int last = -1);
    void RemoveRow(int row);
    void ReportChange();
    // The path of the service-test file to import; empty when the user cancelled.
    CStr ChooseImportFile() const;

    std::int32_t m_kind;
    std::vector<CVXButtonField*> m_buttons;
    CScrStepsListCtrl* m_list = nullptr;
    CVXStaticField* m_details = nullptr;
    CScrAnlScript& m_script;
    IScrScriptImportHost* m_importHost;
    bool m_editable;
};
