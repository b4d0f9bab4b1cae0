#pragma once
// CDegasCondEditor: the editor window of degas conditions. The fields follow the
// conditions' layout, chosen from the document's per-file flags: the single heating values
// of the oldest files, the grid of heating steps of the newer ones, the evacuation values
// (the vacuum level entered a thousandfold where the file stores it so), backfill, and on
// the newest layout the import of a degassing station port's conditions.
//
// CNoviceDegasCondEditor: the short form inside another view (the simple sample editors):
// the combo of degas-conditions files showing the description; choosing a file loads it.
//
// A file that cannot be read shows the file error and the conditions stay as they were.

#include <cstdint>

#include "core/quantities/QuantityTypes.h"
#include "core/text/Str.h"
#include "storage/gui/editors/VXIEditor.h"
#include "ui/views/SubEditor.h"

class CDegasCond;
class CDegasTableEditor;
class CFileSelectComboField;
class CFileSpec;
class CVXCheckField;
class CVXComboBoxField;
class CVXRadioField;
struct zEvent;

class CDegasCondEditor : public CVXIEditor {
public:
    enum : int {
        kDescriptionCombo = 99,
        kStepsGrid = 102,
        kPlainControl = 155,
        kStationUnitCombo = 233,
        kStationPortCombo = 234,
        kStationLabel1 = 235,
        kStationLabel2 = 236,
        kVacuumLevel = 213,
        kBackfill = 230,
        kBackfillTypeFirst = 231,
        kBackfillTypeLast = 232,
    };
    static constexpr std::uint16_t kDescriptionMask = 3;
    static constexpr std::uint16_t kValueMask = 35;

    CDegasCondEditor(unsigned int templateId, CDegasCond& cond, CVXViewFrame* frame);
    ~CDegasCondEditor() override;

    void LoadFields() override;

    int OnDescriptionFileChosen(zEvent* event);
    int OnStationChosen(zEvent* event);

    CDegasCond& GetConditions() const { return m_cond; }
    CDegasTableEditor* GetStepsEditor() const { return m_steps; }
    int GetShownPort() const { return m_shownPort; }

private:
    void AddStationCombos();
    void AddEvacuationFields(bool flag3073, bool withBackfillType);
    CVXField* AddValue(CVXField* field);
    int OnVacuumCopyCommitted(zEvent* event);
    // Asks the hub for the document's state: the fields of the matching groups are disabled,
    // and under a state that keeps the heating steps from edits the grid becomes read-only.
    void ApplyHubState();

    CDegasCond& m_cond;
    CDegasTableEditor* m_steps = nullptr;
    CVXComboBoxField* m_stationUnit = nullptr;
    CVXComboBoxField* m_stationPort = nullptr;
    int m_shownPort = 0;
    CFileSelectComboField* m_description = nullptr;
    CStr m_descriptionText;
    DKTVacSet m_vacuumCopy;
    bool m_vacuumCopied = false;
    CVXCheckField* m_backfill = nullptr;
    CVXRadioField* m_backfillType = nullptr;
};

class CNoviceDegasCondEditor : public CSubEditor {
public:
    CNoviceDegasCondEditor(CVXBaseView* owner, CDegasCond& cond, int comboId, int labelId = 0);
    ~CNoviceDegasCondEditor() override;

    void Reload() override;
    int OnFileChosen(zEvent* event);

    CFileSelectComboField* GetCombo() const { return m_combo; }

private:
    CDegasCond& m_cond;
    CStr m_descriptionText;
    CFileSelectComboField* m_combo = nullptr;
};

// Loads the file's degas conditions into the section (read-only); false with the file
// error shown.
bool LoadDegasCondFile(CDegasCond& cond, const CFileSpec& file);
