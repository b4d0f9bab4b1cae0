#pragma once
// CCombinedPoAndTEditor: the Po and temperature editor of the analysis conditions with one
// group of options that chooses how Po and the temperature are obtained together. The
// editor opens on the pair the block holds and writes nothing; a pair without a button of
// its own checks none, and a label says what the block holds. An option the user chooses
// writes its pair into the block at once and shows only its own fields. Restricted (absolute
// pressures), the editor offers only entered values: the other options are greyed with the
// reason, and the entered p° the run's relative pressures are reduced with stays in sight.

#include "conditions/gui/PoAndTEditor.h"
#include "core/text/Str.h"

class CVXRadioField;

class CCombinedPoAndTEditor : public CPoAndTEditor {
public:
    static constexpr int kEnteredOption = 5;
    static constexpr int kNoButtonOption = 10;
    static constexpr std::uint16_t kNoEditMode = 8;

    CCombinedPoAndTEditor(unsigned int templateId, Hub* hub, PoAndTDC& block, CVXViewFrame* frame,
                          const CFileSpec& file, const CSubsetOptions& flags, bool restricted);
    ~CCombinedPoAndTEditor() override;

    // The restriction changed while the page is open: restricted, the block takes entered
    // values.
    void SetRestricted(bool restricted) override;
    // The block as the editor found it, with the option of its pair.
    void RevertChanges() override;
    void OnItemChanged(const SHubCode& code, CBaseRequest* argument) override;
    std::uint16_t GetOption() const { return m_option; }
    bool IsRefused() const { return m_refused; }
    CVXRadioField* GetOptionGroup() const { return m_group; }

private:
    int OnOption(zEvent* event);
    void ApplyOption();
    // The group enabled as the restriction and the edit mode allow, the fields and captions.
    void ShowRestriction();
    // Each option's button and caption enabled as the lock and the restriction allow, with the
    // reason on those the restriction greys.
    void EnableOptions();
    // Whether the form has a button for the option.
    bool HasButton(std::uint16_t option) const;
    void CreateFields();
    void UpdateCaptions() override;
    // The option of the block's pair of types.
    void DeriveOption();

    std::uint16_t m_option = kEnteredOption;
    std::uint16_t m_editMode = kNoEditMode;
    bool m_restricted = false;
    bool m_built = false;
    // An owner refused the page the block: no fields, and the block stays as it is.
    bool m_refused = false;
    CVXRadioField* m_group = nullptr;
    // The form's own words of the temperature note, for the options it fits.
    CStr m_temperatureNote;
};
