#pragma once
// CSeparateCollPoAndTEditor: the Po and temperature editor of a sample's collected data
// for models that choose Po and the temperature separately (document flag 1044): one
// group of buttons for the Po option, one for the temperature option, the entered values
// and the Psat gas with its own editor. Every change goes into the block at once and the
// collected data recalculates once.
//
// After each change it checks that a calculated Po is above 0 at every collected point
// and a calculated temperature is above 0; where one is not, it falls back to the
// entered option with a warning (6254, 6255). The collected points' elapsed minutes come
// from the collected data; until it supplies them, the times of the block's readings
// serve.
//
// Points the user imported or typed are hers: a change that would recompute them is asked
// first; No (the default) puts the block, the page and the points back as they were.

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/files/FileSpec.h"
#include "core/units/BaseUnitsNotify.h"
#include "storage/gui/editors/VXIEditor.h"
#include "ui/fields/RefusableChangeMark.h"

class CCollPoAndTAccepted;
class CGasCollPoAndT;
class CLocalAdsorptiveCombo;
class CVXRadioField;
class CWnd;
class Editor;
struct zEvent;

class CSeparateCollPoAndTEditor : public CVXIEditor, public CBaseUnitsNotify {
public:
    using PointMinutesSource = std::function<std::vector<double>()>;

    CSeparateCollPoAndTEditor(unsigned int templateId, Hub* hub, CGasCollPoAndT& block, CVXViewFrame* frame,
                              const CFileSpec& file, bool entryOnly);
    ~CSeparateCollPoAndTEditor() override;
    // Cancel puts back the block as the dialog found it (the dialog edits it in place).
    void RevertChanges() override;

    // The elapsed minutes of the collected points, in their order.
    void SetPointMinutesSource(PointMinutesSource source) { m_pointMinutes = std::move(source); }
    // Entry-only mode offers only entered Po and Po from the temperature.
    virtual void SetEntryOnly(bool entryOnly);
    // Falls back to the entered options, with a warning, from a calculated Po or
    // temperature that is not above 0.
    void CheckCalculatedPoAndT();

    std::uint16_t GetOption() const { return m_option; }
    Editor* GetPsatGasEditor() const { return m_psatGasEditor; }

    // The refresh of the editor: the fields load again, the gas list is made again and
    // the collected data recalculates.
    void LoadFields() override;

    void OnUnitChanged(const CUnitsType& type, std::uint16_t choice) override;
    void OnUnitsChanged() override;
    // Remembers whether the page was modified before a change marks it.
    void SetModified(bool modified) override;

private:
    // A change the user made: the points are reduced with it, asked first where they are
    // hers; when she keeps them the page shows the block as it was (false).
    bool ApplyChange();
    int OnOptionChanged(zEvent* event);
    int OnValueCommitted(zEvent* event);
    int OnPsatGasSelected(zEvent* event);
    int OnEditPsatGas(zEvent* event);
    int OnPsatGasEditorClosed(zEvent* event);
    int OnPsatTable(zEvent* event);
    void CreateFields();
    void EnableOptions();
    void UpdateUnitCaptions();
    std::vector<std::uint32_t> CollectedPointTimes() const;
    bool HasControl(int controlId) const;
    bool DocumentFlag(std::int32_t flag) const;
    void NotifyRecalculation();
    CWnd* MessageOwner();

    CGasCollPoAndT& m_block;
    std::uint16_t m_option = 0;
    CFileSpec m_file;
    std::uint8_t m_entryOnly = 0;
    CVXRadioField* m_optionGroup = nullptr;
    CVXRadioField* m_temperatureGroup = nullptr;
    CVXField* m_temperatureEdit = nullptr;
    CLocalAdsorptiveCombo* m_psatGasCombo = nullptr;
    Editor* m_psatGasEditor = nullptr;
    QPointer<QWidget> m_psatGasWindow;
    PointMinutesSource m_pointMinutes;
    std::unique_ptr<CWnd> m_messageOwner;
    bool m_constructed = false;
    // Shared with the Psat table window the page opens, which may outlive it.
    std::shared_ptr<CCollPoAndTAccepted> m_accepted;
    bool m_modifiedBeforeChange = false;
    // The typed values mark the page; a value the user refuses leaves it as modified as it
    // was before the typing.
    CRefusableChangeMark m_valueMark{this};
};
