#pragma once
// CGasCollPoAndTEditor: the combined Po and temperature editor of a sample's collected
// data. After an analysis the user picks, with one group of buttons, how Po and the
// analysis temperature are obtained (an EPoSel selection) and edits the entered values.
// Every change goes into the block at once and the collected data recalculates once; a
// selection is offered only when the readings it needs exist, and in entry-only mode
// (the collected points were entered, not measured) only the entered choices are.
//
// Opening changes nothing: the dialog shows the block's own choice, and only a choice the
// user makes is written. A combination without a button of its own on the form (Po
// measured for each point with the temperature calculated from it, for one) checks no
// button; a label says what the block holds.
// The one exception is entry-only mode: entered points cannot keep a measured Po, so the
// block becomes entered Po and temperature, and the document is marked modified.
//
// Points the user imported or typed are hers: a change that would recompute them is asked
// first; No (the default) puts the block, the page and the points back as they were.

#include <cstdint>
#include <memory>

#include "core/files/FileSpec.h"
#include "core/units/BaseUnitsNotify.h"
#include "storage/gui/editors/VXIEditor.h"
#include "ui/fields/RefusableChangeMark.h"

class CCollPoAndTAccepted;
class CGasCollPoAndT;
class CLocalAdsorptiveCombo;
class CVXRadioField;
class PoTable;
struct zEvent;

class CGasCollPoAndTEditor : public CVXIEditor, public CBaseUnitsNotify {
public:
    // The form the block's document flags choose (shared with the separate editor).
    static unsigned int GetEditorTemplateId(const CGasCollPoAndT& block);
    // Whether the block holds the readings the selection needs; false from 10 on.
    static bool HasDataForSelection(const CGasCollPoAndT& block, int selection);
    // Po of the readings at the minute: linear between the readings around it, the
    // first or last reading outside them, 0 for an empty table.
    static double InterpolatePoTable(const PoTable& table, double minutes);

    // The selection the editor opens on for the block: its own, or for a Po option whose
    // calculated-temperature combination has no button, the button of that Po option.
    static std::uint16_t OpeningSelection(const CGasCollPoAndT& block);

    // Over the block (which must outlive the editor) inside the frame.
    CGasCollPoAndTEditor(unsigned int templateId, CGasCollPoAndT& block, CVXViewFrame* frame, Hub* hub,
                         const CFileSpec& file, bool entryOnly);
    ~CGasCollPoAndTEditor() override;
    // Cancel puts back the block as the dialog found it (the dialog edits it in place).
    void RevertChanges() override;

    std::uint16_t GetSelection() const { return m_selection; }
    CVXRadioField* GetSelectionGroup() const { return m_group; }

    // The refresh of the editor: the fields load again, then the collected data recalculates.
    void LoadFields() override;

    void OnUnitChanged(const CUnitsType& type, std::uint16_t choice) override;
    void OnUnitsChanged() override;
    // Remembers whether the page was modified before a change marks it.
    void SetModified(bool modified) override;

private:
    // A change the user made: the points are reduced with it, asked first where they are
    // hers; when she keeps them the page shows the block as it was. False then.
    bool ApplyChange();
    // A click: the button checked becomes the selection.
    int OnSelectionClicked(zEvent* event);
    int OnSelectionChanged(zEvent* event);
    // The button of the selection checked when it stands for the block's pair, else none
    // and the label that names the pair.
    void ShowCheckedSelection();
    int OnValueCommitted(zEvent* event);
    int OnPsatTable(zEvent* event);
    void ApplySelection();
    void EnableSelections();
    void UpdateUnitCaptions();
    void CreateFields();
    void HideUnusedControls();
    bool HasControl(int controlId) const;
    bool DocumentFlag(std::int32_t flag) const;
    void NotifyRecalculation();

    CGasCollPoAndT& m_block;
    CFileSpec m_file;
    std::uint8_t m_entryOnly = 0;
    std::uint16_t m_selection = 0;
    // The button checked: the selection's, or none (a value beyond the buttons).
    std::uint16_t m_checked = 0;
    CVXRadioField* m_group = nullptr;
    CLocalAdsorptiveCombo* m_psatGasCombo = nullptr;
    bool m_constructed = false;
    // Shared with the Psat table window the page opens, which may outlive it.
    std::shared_ptr<CCollPoAndTAccepted> m_accepted;
    bool m_modifiedBeforeChange = false;
    // The typed values mark the page; a value the user refuses leaves it as modified as it
    // was before the typing.
    CRefusableChangeMark m_valueMark{this};
};
