#pragma once
// CGasAdsDoseOptEditor: the page on which the user sets the dosing rows of an analysis by
// dosing: up to which pressure gas is dosed in fixed amounts or percentages. Table layout
// (capability 1041): a list of the rows with Add, Edit, Clear and Delete, each row edited
// in its own dialog; the pressures rise strictly, may turn once and then fall strictly,
// never showing the same pressure twice in a row. Otherwise six plain fields. Either
// layout may carry the low-pressure dose group (control 11635).

#include <cstdint>

#include "core/units/BaseUnitsNotify.h"
#include "storage/gui/editors/VXIEditor.h"

class CGasAdsDoseOpt;
class CGasAdsDoseOptEntry;
class CSubsetOptions;
class CUnitsType;
class CVXButtonField;
class CVXListBoxField;
struct zEvent;

class CGasAdsDoseOptEditor : public CVXIEditor, public CBaseUnitsNotify {
public:
    static constexpr unsigned int kTableTemplate = 5031;
    static constexpr unsigned int kSimpleTemplate = 5186;
    static constexpr int kAddButton = 11655;
    static constexpr int kEditButton = 11652;
    static constexpr int kClearButton = 2163;
    static constexpr int kDeleteButton = 11657;
    static constexpr int kList = 11651;
    static constexpr int kPressureHeading = 11653;
    static constexpr int kDoseHeading = 11654;
    static constexpr unsigned int kEditTitle = 6781;
    static constexpr unsigned int kAddTitle = 6782;
    static constexpr unsigned int kOrderWarning = 6784;
    static constexpr unsigned int kLastRowWarning = 6785;
    static constexpr unsigned int kClearQuestion = 6786;

    CGasAdsDoseOptEditor(unsigned int templateId, CGasAdsDoseOpt& block, const CSubsetOptions& flags,
                         CVXViewFrame* frame, Hub* hub, const CFileSpec& file, bool absolute);
    ~CGasAdsDoseOptEditor() override;

    // The conditions switched between relative and absolute targets.
    void SetAbsolutePressure(bool absolute);
    bool IsAbsolute() const { return m_absolute; }
    bool IsReadOnly() const { return m_readOnly; }

    void OnUnitChanged(const CUnitsType& type, std::uint16_t choice) override;
    void OnUnitsChanged() override;

    int OnAdd(zEvent* event);
    int OnEdit(zEvent* event);
    int OnClear(zEvent* event);
    int OnDelete(zEvent* event);
    int OnListSelect(zEvent* event);
    int OnListDoubleClick(zEvent* event);

    // Where a new row of pressure P goes, given the selected list index (in/out): false
    // (and the selection on it) when P shows the same text as a row it meets.
    bool FindInsertIndex(double pressure, std::uint16_t& selection) const;
    // Whether the rows, with P in place of the selected row, rise strictly and then fall
    // strictly with no two neighbours showing the same text.
    bool CheckRowOrder(double pressure) const;
    void UpdateButtons();

    CVXListBoxField* GetList() const { return m_list; }
    std::uint16_t GetSelection() const { return m_selection; }

    // How a row dialog is run; the page's own runs CGasAdsDoseOptEntryDlg modally. Tests
    // put in one that answers without a modal loop.
    using RowDialogRunner = bool (*)(CGasAdsDoseOptEntry& row, CGasAdsDoseOptEditor& page, unsigned int titleId,
                                     bool firstRow, bool absolute);
    static void SetRowDialogRunner(RowDialogRunner runner);

private:
    bool HasControl(int controlId) const;
    template <class Field>
    Field* AddRegistered(Field* field, std::uint16_t mask);
    void AddTableFields();
    void AddSimpleFields();
    void AddLowPressureFields();
    void UpdateHeadings(bool pressure, bool dose);
    void FillList();
    // One line per row and the closing line.
    void WriteLines();
    void SelectInList(int index);
    bool RunRowDialog(CGasAdsDoseOptEntry& row, unsigned int titleId, bool firstRow);

    CVXButtonField* m_add = nullptr;
    CVXButtonField* m_edit = nullptr;
    CVXButtonField* m_clear = nullptr;
    CVXButtonField* m_delete = nullptr;
    CVXListBoxField* m_list = nullptr;
    std::uint16_t m_selection = 0;
    CGasAdsDoseOpt& m_block;
    bool m_absolute;
    bool m_readOnly = false;
};
