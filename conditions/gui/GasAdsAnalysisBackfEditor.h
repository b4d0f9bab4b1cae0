#pragma once
// CGasAdsAnalysisBackfEditor: the page of the analysis conditions on which the user sets
// whether the sample is backfilled when the analysis ends, and with which gas. The gas is
// chosen by template: as an adsorptive file (layout 5580, control 12661) or by name from
// helium and the adsorptive names of the parameter folder (layout 5215, control 11706).
// Turning the backfill off asks first.

#include <cstdint>
#include <vector>

#include "core/text/Str.h"

#include "storage/gui/editors/VXIEditor.h"

class CGasAdsAnalysisBackf;
class CLocalAdsorptiveCombo;
class CSubsetOptions;
class CVXComboBoxField;
struct zEvent;

class CGasAdsAnalysisBackfEditor : public CVXIEditor {
public:
    static constexpr unsigned int kTemplate = 5215;
    static constexpr unsigned int kAdsorptiveTemplate = 5580;
    static constexpr int kBackfillSwitch = 11704;
    static constexpr int kGasSwitch = 11705;
    static constexpr int kGasNames = 11706;
    static constexpr int kGasLabel = 11707;
    static constexpr int kGasFiles = 12661;
    static constexpr unsigned int kTurnOffQuestion = 6792;

    // Over the block (which must outlive the page) under the document's flags; asks the
    // hub for the sample state once, here.
    CGasAdsAnalysisBackfEditor(unsigned int templateId, CGasAdsAnalysisBackf& block, const CSubsetOptions& flags,
                               CVXViewFrame* frame, Hub* hub, const CFileSpec& file);
    ~CGasAdsAnalysisBackfEditor() override;

    // Discarding the changes also puts the backfill adsorptive back as it was.
    void RevertChanges() override;

    // The gas names for the combo: "He", the current name unless it is helium, then each
    // distinct adsorptive name of the parameter folder's adsorptive files.
    static std::vector<CStr> GasNames(const CStr& current);

    int OnBackfillClicked(zEvent* event);
    int UpdateGasChoice(zEvent* event);
    int OnGasSelected(zEvent* event);

    CVXComboBoxField* GetGasNameCombo() const { return m_gasNames; }
    CLocalAdsorptiveCombo* GetGasFileCombo() const { return m_gasFiles; }
    std::uint16_t GetUpdateMask() const { return m_updateMask; }

private:
    bool HasControl(int controlId) const;
    template <class Field>
    Field* AddRegistered(Field* field, std::uint16_t mask);
    void FillGasList();

    CGasAdsAnalysisBackf& m_block;
    CVXComboBoxField* m_gasNames = nullptr;
    CLocalAdsorptiveCombo* m_gasFiles = nullptr;
    int m_scratch = 0;  // what the name combo is bound to; the name is stored on selection
    std::uint16_t m_updateMask = 7;
};
