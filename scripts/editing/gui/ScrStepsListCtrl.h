#pragma once
// CScrStepsListCtrl: the script editor's list of steps, one row per step ("%3d", the
// step's indentation by block, its description) in the step's colour, and after the
// last step an empty end row, the place to insert at the end. Ctrl+Up and Ctrl+Down
// move the selected step through the editor.

#include "ui/fields/lists/VXFancyListCtrl.h"

class CScrAnlScript;
class CScrAnlScriptSubedit;

class CScrStepsListCtrl : public CVXFancyListCtrl {
public:
    static constexpr int kControlId = 1506;

    CScrStepsListCtrl(CVXBaseView* owner, CScrAnlScript& script, CScrAnlScriptSubedit& editor);
    ~CScrStepsListCtrl() override;

    // Loads every row and selects the end row.
    void Reload() override;
    // The row of the step at the position: its text and colour; the end row past the last step.
    void InsertRow(int row);
    // The rows from first to last, appended in order: the depth of blocks is carried from
    // row to row instead of being counted again for each.
    void AppendRows(int first, int last);
    CStr RowText(int row) const;

protected:
    void OnMoveEntry(WPARAM keyCode, LPARAM index) override;

private:
    CScrAnlScript& m_script;
    CScrAnlScriptSubedit& m_editor;
};
