#pragma once
// CCombinedPoAndTEditor: the Po and temperature editor of the analysis conditions with one
// group of options that chooses how Po and the temperature are obtained together. Each
// option writes its pair of types into the block at once and shows only its own fields;
// opening the editor writes the pair of the block's option back (a pair without an option
// of its own becomes entered Po and temperature). Restricted, the editor stays on entered
// values.

#include "conditions/gui/PoAndTEditor.h"

class CVXRadioField;

class CCombinedPoAndTEditor : public CPoAndTEditor {
public:
    static constexpr int kEnteredOption = 5;
    static constexpr int kNoButtonOption = 10;
    static constexpr std::uint16_t kNoEditMode = 8;

    CCombinedPoAndTEditor(unsigned int templateId, Hub* hub, PoAndTDC& block, CVXViewFrame* frame,
                          const CFileSpec& file, const CSubsetOptions& flags, bool restricted);
    ~CCombinedPoAndTEditor() override;

    void SetRestricted(bool restricted) override;
    std::uint16_t GetOption() const { return m_option; }
    bool IsRefused() const { return m_refused; }
    CVXRadioField* GetOptionGroup() const { return m_group; }

private:
    int OnOption(zEvent* event);
    void ApplyOption();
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
};
