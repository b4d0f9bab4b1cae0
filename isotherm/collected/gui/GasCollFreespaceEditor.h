#pragma once
// CGasCollFreespaceEditor: the page on which, after an analysis, the user decides how the
// collected data takes its free space (measured, entered, calculated...), corrects the
// entered values, and chooses between the nonideality factor and a gas property table,
// whose file (*.FPI) can be loaded into the collected data and saved from it. It shows the
// free space the analyser measured and the port volume.
//
// Three layouts, as the block chooses (CGasCollFreespace::GetEditorTemplateId): 5455,
// 5461 (with the port volume) and 5462 (models whose cold value is a small offset: eight
// types, no warm value, no nonideality controls). Every change recalculates the isotherm
// once and then calls OnFreeSpaceChanged, which the interactive isotherm editor overrides.
//
// Until a run has started on the data, the page shows the analysis conditions' free space
// (the sample document hands them over) greyed with the reason: the run takes them again
// when it starts, so nothing chosen here would be used. Data that no run will ever make
// (entered by hand) are the user's from the start: ValuesFollowConditions says which.
//
// When the page opens, the block, the gas property table and its file name are kept, so
// that cancelling (RevertChanges) gives all three back.
//
// Quantities adsorbed the user imported or typed are hers: a change on the page that would
// recompute them is asked first, saying what becomes of them; No (the default) takes the
// change back, the page and the quantities as they were. A measured type that no run
// measured shows the pair the data use in its place.

#include <cstdint>
#include <memory>
#include <optional>

#include "core/text/Str.h"
#include "storage/gui/editors/VXIEditor.h"
#include "ui/fields/RefusableChangeMark.h"

class CCompressibilityDataContainer;
class CGasAdsCollectedData;
class CGasCollFreespace;
class CVXRadioField;
struct zEvent;

class CGasCollFreespaceEditor : public CVXIEditor {
public:
    // Type buttons: values 0 to 4, and to 7 in the offset layout.
    static constexpr int kFirstTypeButton = 100;
    static constexpr int kMeasuredColdText = 115;
    static constexpr int kMeasuredWarmText = 116;
    static constexpr int kWarmEdit = 108;
    static constexpr int kColdEdit = 111;
    static constexpr int kPortVolumeText = 137;
    static constexpr int kTableButton = 11943;
    static constexpr int kFactorButton = 11944;
    static constexpr int kCorrectionCheck = 11945;
    static constexpr int kLoadButton = 11941;
    static constexpr int kSaveButton = 11942;
    static constexpr int kFileNameText = 11940;
    static constexpr int kFileLabel = 11946;
    static constexpr int kFactorEdit = 118;
    // The text of a value the analyser has not reported.
    static constexpr const char16_t* kUnmeasured = u"    ---  ";

    // Over the collected data's free-space block (the data must outlive the page).
    CGasCollFreespaceEditor(unsigned int templateId, CGasAdsCollectedData& data, CVXViewFrame* frame, Hub* hub,
                            const CFileSpec& file);
    ~CGasCollFreespaceEditor() override;

    // The measured texts, the fields, the property-file display; the layout of REFPROP
    // data is widened the first time.
    bool InitFields() override;
    void UpdateFields() { InitFields(); }
    void LoadFields() override;

    // The interactive isotherm editor's restricted mode: measured only for REFPROP
    // model data; preset, quasi-equilibrium and the second measured form never.
    void RestrictTypeButtons();

    // The block, the gas property table and its file name as they were when the page opened.
    void ClearSnapshots() override;
    void RevertChanges() override;

    // Remembers whether the page was modified before a field's change marks it.
    void SetModified(bool modified) override;

    CVXRadioField* GetTypeGroup() const { return m_types; }
    CGasAdsCollectedData& GetCollectedData() const { return m_data; }

protected:
    // Called after every change on the page, once the isotherm was recalculated.
    virtual void OnFreeSpaceChanged() {}
    // The gas property file to load (save: to write); false when the user cancelled.
    // The file selector of parameter files; tests answer in its place.
    virtual bool ChoosePropertyFile(bool save, CStr& path);
    // Whether the block shows what a run will take from the analysis conditions (nothing
    // typed here would be used): until a run has started. Asked on every load of the fields.
    virtual bool ValuesFollowConditions() const;
    // Whether a change may recompute the user's quantities (the question names what
    // becomes of them); No is the default. Tests answer in its place.
    virtual bool AskRecomputeQuantities(const CStr& question);
    // Recalculates the isotherm; when that changes the user's quantities and she keeps
    // them, restore() takes the change back, the isotherm is recalculated again and the
    // page's modified mark is what it was before the change: false then.
    template <class Restore>
    bool RecalculateOrKeepQuantities(Restore restore);

private:
    bool IsOffsetLayout() const;
    bool HasControl(int controlId) const;
    bool BothMeasured() const;
    void CreateTypeFields();
    void CreateValueFields();
    void CreateNonidealityFields();
    void HideByProgramOptions();
    void ShowMeasuredTexts();
    void ShowPortVolume();
    void UpdatePropertyFileDisplay();
    void WidenForRefpropData();
    // While the values follow the conditions, the free-space and nonideality fields are
    // greyed with why; once they are the user's (a run started, or data entered by hand)
    // each is enabled again by its own rule.
    void GreyUntilARun();
    // The type buttons each state of the readings offers.
    void ApplyTypeButtonRules();
    // Accepts (true) or refuses a property file's read status, with its warning.
    bool AcceptPropertyFile(int status, const CStr& path);
    // Recalculates the isotherm once, tells the other holders and calls the hook; a
    // change the user did not let recompute her quantities is taken back instead.
    // True when the change stands.
    bool NotifyChange();
    void RecalculateQuantities();
    // Recalculates; when that changed the user's quantities, the question to ask.
    std::optional<CStr> RecalculateAndDescribe();
    // The page's values as last accepted, and giving them back.
    void TakeAcceptedValues();
    void RestoreAcceptedValues();

    int OnTypeClicked(zEvent* event);
    int OnValueCommitted(zEvent* event);
    int OnSwitchClicked(zEvent* event);
    int OnCorrectionClicked(zEvent* event);
    int OnLoadPropertyFile(zEvent* event);
    int OnSavePropertyFile(zEvent* event);

    CGasAdsCollectedData& m_data;
    CGasCollFreespace& m_block;
    CVXRadioField* m_types = nullptr;
    CVXRadioField* m_switch = nullptr;
    bool m_widened = false;
    bool m_constructed = false;
    // The fields are greyed because the values follow the conditions.
    bool m_greyed = false;
    // What cancelling gives back besides the block's own snapshot.
    std::unique_ptr<CCompressibilityDataContainer> m_savedCompressibility;
    CStr m_savedPropertyFileName;
    // The page's values the quantities were last reduced with (a change the user does
    // not let recompute her quantities goes back to them).
    struct SAcceptedValues;
    std::unique_ptr<SAcceptedValues> m_accepted;
    bool m_modifiedBeforeChange = false;
    // The typed free spaces mark the page; one the user refuses leaves it as modified as it
    // was before the typing.
    CRefusableChangeMark m_valueMark{this};
};

// ---- Template ---------------------------------------------------------------------------------

template <class Restore>
bool CGasCollFreespaceEditor::RecalculateOrKeepQuantities(Restore restore)
{
    const bool modifiedBefore = m_modifiedBeforeChange;
    const std::optional<CStr> question = RecalculateAndDescribe();
    if (!question || AskRecomputeQuantities(*question))
        return true;
    restore();
    RecalculateQuantities();
    LoadFields();
    SetModified(modifiedBefore);
    return false;
}
