#pragma once
// CPoAndTEditor: what the two Po and temperature editors of the analysis conditions share.
// They edit the conditions' PoAndTDC block in place: the adsorptive whose Psat table gives
// Po calculated from Psat (chosen in the library combo), the Psat-table button, the texts
// that show the table's range, and the captions that name the active Po symbol.
//
// The Psat adsorptive values the block holds when the editor opens are kept, so that the
// combo's default entry can give them back.

#include <cstdint>

#include "core/files/FileSpec.h"
#include "core/units/BaseUnitsNotify.h"
#include "isotherm/psat/PsatVsTDC.h"
#include "storage/gui/editors/VXIEditor.h"
#include "storage/options/SubsetOptions.h"

class CAdsorptiveComboBox;
class PoAndTDC;
struct zEvent;

class CPoAndTEditor : public CVXIEditor, public CBaseUnitsNotify {
public:
    static constexpr int kAdsorptiveCombo = 11751;
    static constexpr int kPsatNameText = 11752;
    static constexpr int kPsatTableButton = 11754;
    static constexpr int kPsatRangeText = 11755;
    static constexpr int kTemperatureRangeText = 11756;
    // Document flags of the editors.
    static constexpr std::int32_t kFlagEditCheck = 7178;

    ~CPoAndTEditor() override;

    // The restriction of the analysis conditions (only entered Po options) changed.
    virtual void SetRestricted(bool restricted) = 0;
    // Tells the document's other holders (code 6), then marks the view.
    void SetModified(bool modified) override;
    // The block as the editor found it, told to the other holders as a change is.
    void RevertChanges() override;
    void OnItemChanged(const SHubCode& code, CBaseRequest* argument) override;
    void OnUnitChanged(const CUnitsType& type, std::uint16_t choice) override;
    void OnUnitsChanged() override;

    PoAndTDC& GetBlock() const { return m_block; }
    CAdsorptiveComboBox* GetAdsorptiveCombo() const { return m_combo; }

    int OnAdsorptiveSelected(zEvent* event);
    int OnPsatTableButton(zEvent* event);

protected:
    CPoAndTEditor(unsigned int templateId, Hub* hub, PoAndTDC& block, CVXViewFrame* frame, const CFileSpec& file,
                  const CSubsetOptions& flags);

    bool HasControl(int controlId) const;
    bool Flag(std::int32_t flag) const { return m_flags.GetFlag(flag); }
    // The mask with which the fields follow the lock mask: 5 with flag 7178, else 7.
    std::uint16_t FieldMask() const { return Flag(kFlagEditCheck) ? 5 : 7; }
    // The combo, the Psat name, the table button and the range texts, where the form has them.
    void AddAdsorptiveFields(std::uint16_t mask);
    void SaveAdsorptiveValues();
    void ShowPsatTexts();
    // The captions that name the active Po symbol.
    virtual void UpdateCaptions() = 0;

    CSubsetOptions m_flags;

private:
    void RestoreAdsorptiveValues();

    PoAndTDC& m_block;
    CFileSpec m_file;
    CAdsorptiveComboBox* m_combo = nullptr;
    CStr m_savedName;
    CStr m_savedDescription;
    CPsatVsTDC m_savedTable;
    double m_savedManifoldPressure = 0.0;
};
