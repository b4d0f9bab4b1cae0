#pragma once
// BJHTabularEditor: the tabular report of a BJH or Dollimore-Heal report: whether it
// tabulates over the fixed pore sizes or gives the calculation's own rows, its six
// columns (the column dialog) and the window of the fixed pore sizes. The only data of
// its own undo is the choice: the columns dialog and the pore-size window undo theirs.
//
// BJHPoreTableEditor: the fixed pore sizes in a grid, with an undo snapshot of the table.

#include <cstdint>

#include "storage/gui/editors/VXIEditor.h"

class CBJHBaseReportType;
class CFPTable;
class CFixedPoreTable;
struct zEvent;

class BJHTabularEditor : public CVXIEditor {
public:
    static constexpr int kFixedSizesRadio = 11171;
    static constexpr int kCalculatedRadio = 11172;
    static constexpr int kColumnsButton = 11173;
    static constexpr int kPoreSizesButton = 11174;
    static constexpr unsigned int kPoreTableWindow = 5119;
    static constexpr std::uint16_t kColumnsTemplate = 1382;

    BJHTabularEditor(unsigned int templateId, Hub* hub, CBJHBaseReportType& report, CVXViewFrame* frame);
    // Leaves the report's own snapshots alone: it took none.
    ~BJHTabularEditor() override;

    // The undo of the choice alone.
    void PushSnapshot() override;
    bool CanRevert() const override { return m_snapshotTaken != 0; }
    void RevertChanges() override;
    void ClearSnapshots() override {}

    // The columns dialog; the editor is modified when it was not cancelled. 0.
    int OnEditColumns(zEvent* event);
    // Shows the pore-size window of the document, made on first use. 0.
    int OnEditPoreTable(zEvent* event);

private:
    std::uint16_t m_snapshotTaken = 0;
    std::uint16_t m_savedChoice = 0;
    CBJHBaseReportType& m_report;
};

class BJHPoreTableEditor : public CVXIEditor {
public:
    static constexpr int kGrid = 11162;

    BJHPoreTableEditor(unsigned int templateId, Hub* hub, const CFileSpec& file, CFixedPoreTable& table,
                       CVXViewFrame* frame, unsigned int titleId);
    ~BJHPoreTableEditor() override;

    CFPTable* GetTable() const { return m_grid; }

private:
    CFPTable* m_grid;  // the view owns it
};
