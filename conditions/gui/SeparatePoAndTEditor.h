#pragma once
// CSeparatePoAndTEditor: the Po and temperature editor of the analysis conditions with one
// group of options for the Po source and one for the temperature (entered or calculated
// from Po). Each field is enabled only while its option is chosen. Where the document
// offers no Po measured for each point, a block that asks for it opens as Po measured at
// intervals, and the document is marked modified; otherwise opening writes nothing, and a
// Po type without a button (port 3) checks none. Restricted, only Po calculated from the
// temperature and entered Po are offered.

#include "conditions/gui/PoAndTEditor.h"

class CVXRadioField;

class CSeparatePoAndTEditor : public CPoAndTEditor {
public:
    static constexpr int kFirstPoButton = 12600;
    static constexpr int kMeasureEachButton = 12600;
    static constexpr int kIntervalButton = 12607;
    static constexpr int kEnteredTemperatureButton = 12610;
    static constexpr int kCalculatedTemperatureButton = 12611;
    // Edits the block's own Psat gas; only beside a local adsorptive choice.
    static constexpr int kEditLocalGasButton = 12615;

    CSeparatePoAndTEditor(unsigned int templateId, Hub* hub, PoAndTDC& block, CVXViewFrame* frame,
                          const CFileSpec& file, const CSubsetOptions& flags, bool restricted);
    ~CSeparatePoAndTEditor() override;

    // The restriction changed while the page is open: restricted, a measured Po becomes
    // the entered one.
    void SetRestricted(bool restricted) override;
    std::uint16_t GetOption() const { return m_option; }
    CVXRadioField* GetPoGroup() const { return m_poGroup; }
    CVXRadioField* GetTemperatureGroup() const { return m_temperatureGroup; }

private:
    int OnPoOption(zEvent* event);
    void ApplyOption();
    // The option of the block's Po type, the buttons as the restriction allows.
    void ShowRestriction();
    void CreateFields();
    void UpdateCaptions() override;

    std::uint16_t m_option = 0;
    bool m_restricted = false;
    bool m_built = false;
    CVXRadioField* m_poGroup = nullptr;
    CVXRadioField* m_temperatureGroup = nullptr;
    CVXField* m_temperatureField = nullptr;
    CVXField* m_poForTemperatureField = nullptr;
};
