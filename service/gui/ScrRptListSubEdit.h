#pragma once
// The report list of a service-test file in an editor: CScrRptListField shows the
// reports with their include flags (and an empty last entry, on which the add buttons
// append), and CScrRptListSubEdit gives the owner dialog's buttons their work: add a
// data, summary or log report, edit, remove, remove all, move up and down. Each button
// is made only when the owner's dialog has its control.

#include <cstdint>

#include "ui/fields/lists/VXCheckListBoxField.h"
#include "ui/views/SubEditor.h"

class CRecordingRegistry;
class CScrRpt;
class CScrRptList;
struct zEvent;

class CScrRptListField : public CVXCheckListBoxField {
public:
    static constexpr int kControlId = 1521;

    CScrRptListField(CScrRptList& list, bool emptyLastEntry);

    // One entry per report (its name, include flag and position), then the empty entry.
    void Fill();
    // Fills again, keeping the selection (entry 0 when there was none).
    void Reload();
    // Flips the selected report's include flag; false without a selected report.
    bool ToggleCheck();

protected:
    void OnAttached() override;

private:
    CScrRptList& m_list;
    bool m_emptyLastEntry;
};

class CScrRptListSubEdit : public CSubEditor {
public:
    enum EControl : int {
        kAddData = 1514,
        kAddSummary = 1664,
        kAddLog = 1515,
        kEdit = 1516,
        kRemove = 1517,
        kRemoveAll = 1520,
        kMoveUp = 1524,
        kMoveDown = 1525
    };

    // Snapshots the list; the owner restores it when its dialog is cancelled.
    CScrRptListSubEdit(CVXBaseView* owner, CScrRptList& list, const CRecordingRegistry* directory = nullptr);
    ~CScrRptListSubEdit() override;

    CScrRptListField* GetListField() const { return m_listField; }
    // Clones of the other list's reports at the selected entry (at the end on the empty one).
    void InsertCopiesOf(const CScrRptList& other);

    int OnAddData(zEvent* event);
    int OnAddSummary(zEvent* event);
    int OnAddLog(zEvent* event);
    int OnEdit(zEvent* event);
    int OnRemove(zEvent* event);
    int OnRemoveAll(zEvent* event);
    int OnMoveUp(zEvent* event);
    int OnMoveDown(zEvent* event);
    int OnSelectionChanged(zEvent* event);
    int OnCheckToggled(zEvent* event);

private:
    void AddButton(int id, int (CScrRptListSubEdit::*handler)(zEvent*));
    // The selected entry, or −1.
    int Selection() const;
    // Where a new report goes: the selected report's place, else the end.
    std::uint16_t InsertPosition() const;
    void Add(std::unique_ptr<CScrRpt> report);
    void Changed();

    CScrRptList& m_list;
    const CRecordingRegistry* m_directory;
    CScrRptListField* m_listField = nullptr;
};
