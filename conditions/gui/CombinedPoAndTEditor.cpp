#include "conditions/gui/CombinedPoAndTEditor.h"

#include <QWidget>
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "conditions/gui/ConditionPageFields.h"
#include "conditions/gui/PoEditorControls.h"
#include "conditions/gui/PoEditorWindows.h"
#include "conditions/pot/PoAndTDC.h"
#include "conditions/pot/PoEditorChoices.h"
#include "conditions/pot/PoTempOptions.h"
#include "core/gui/QtText.h"
#include "core/units/UnitTypes.h"
#include "storage/hub/BaseVXI.h"
#include "storage/hub/CodeRequest.h"
#include "ui/fields/choice/VXRadioField.h"
#include "ui/fields/EnableWithReason.h"
#include "ui/fields/edit/UnitText.h"
#include "ui/fields/edit/VXNumericEditField.h"

using namespace po_editor;
using namespace po_editor_gui;

namespace {

constexpr int kPsatNote = 11740;
constexpr int kPsatNameLabel = 11753;
constexpr int kCalculatedTemperatureNote = 11757;
constexpr int kMeasureIntervalEdit = 11748;
constexpr int kMeasureIntervalLabel = 11749;
constexpr int kMeasureIntervalUnits = 11750;
constexpr int kPoForTemperatureLabel = 12617;
constexpr int kPoForTemperatureEdit = 12618;
constexpr int kPoForTemperatureUnits = 12619;
constexpr int kEnteredOptionCaption = 11725;
constexpr unsigned int kPoFromTemperatureNote = 38030;

// The option of the analysis conditions' pair of types. Unlike the collected data's, a
// pair no option stands for (Psat with an entered temperature, p° measured for each point
// with the temperature from p°, ...) is the option without a button: the page shows it
// as it is and checks no button.
std::uint16_t OptionOf(std::uint16_t temperatureType, std::uint16_t poType)
{
    constexpr std::uint16_t kNone = CCombinedPoAndTEditor::kNoButtonOption;
    if (temperatureType == 1) {
        constexpr std::uint16_t kCalculated[] = {2, 1, 0};
        return poType < 3 ? kCalculated[poType] : kNone;
    }
    if (temperatureType == 0) {
        constexpr std::uint16_t kEntered[] = {5, 4, kNone, 7, 6, 8, 9, 3};
        return poType < 8 ? kEntered[poType] : kNone;
    }
    return kNone;
}

bool LocksOptions(std::uint16_t editMode)
{
    return editMode == 1 || editMode == 2 || editMode == 4;
}

}  // namespace

CCombinedPoAndTEditor::CCombinedPoAndTEditor(unsigned int templateId, Hub* hub, PoAndTDC& block, CVXViewFrame* frame,
                                             const CFileSpec& file, const CSubsetOptions& flags, bool restricted)
    : CPoAndTEditor(templateId, hub, block, frame, file, flags), m_restricted(restricted)
{
    // The document may keep the page from being edited (a running analysis), or refuse it
    // the block altogether: the window then stays empty and the block untouched.
    // A page without a hub or a file (a new, unsaved document) asks nobody.
    CodeRequest ask(0, CodeRequest::kAskLockMask);
    const bool asks = GetHub() != nullptr && !file.GetFullPath().IsEmpty();
    const int answer = asks ? RequestHolders(ask) : CBaseVXI::kNoOpinion;
    if (answer == CBaseVXI::kRefuse) {
        m_refused = true;
        for (QWidget* control : ChildControls())
            control->hide();
        UpdateCaptions();
        return;
    }
    if (answer == CBaseVXI::kAgree && ask.GetMask() != 0)
        m_editMode = ask.GetMask();

    SaveAdsorptiveValues();
    // The page opens on the pair the block holds and writes nothing: opening, looking and
    // closing leave the block's bytes as they were. Only a choice of the user writes a pair
    // (and a restriction that comes while the page is open, SetRestricted).
    DeriveOption();
    // Attaching the group resets an option without a button; it checks none.
    const std::uint16_t opened = m_option;
    CreateFields();
    InitFields();
    m_option = opened;
    if (m_group)
        SetCurrentField(m_group);
    ShowPsatTexts();
    m_built = true;
    ApplyOption();
    NotifySubEditors(m_editMode, true);
    ShowRestriction();
    if (LocksOptions(m_editMode)) {
        if (m_group)
            m_group->Enable(false);
        for (int id : {kEnteredPoEdit, kTemperatureEdit, kPsatNote, kAdsorptiveCombo, kPsatNameText})
            EnableField(id, false);
        for (int id = 11710; id <= 11729; ++id)
            EnableField(id, false);
    }
    ApplyOption();
    UpdateCaptions();
}

CCombinedPoAndTEditor::~CCombinedPoAndTEditor() = default;

void CCombinedPoAndTEditor::DeriveOption()
{
    m_option = OptionOf(GetBlock().temperatureType, GetBlock().PoType);
}

void CCombinedPoAndTEditor::CreateFields()
{
    PoAndTDC& block = GetBlock();
    const std::uint16_t mask = Flag(kFlagAnalyserPo) ? 7 : FieldMask();
    const bool analyserForm = Flag(kFlagAnalyserPo) && HasControl(11762);
    const int first = analyserForm ? 11762 : 11710;
    int last = analyserForm ? 11770 : 11719;
    while (last > first && !HasControl(last))
        --last;
    m_group = AddField(std::make_unique<CVXRadioField>(first, last, &m_option));
    AddNotifiedField(m_group, mask);
    m_group->AddClickHandler(this, &CCombinedPoAndTEditor::OnOption, first);
    // Each button's caption is a label beside it: the label's letter chooses the button.
    if (!analyserForm)
        for (int button = first; button <= last; ++button)
            if (HasControl(kFirstSelectionLabel + button - first))
                m_group->SetButtonCaption(button, kFirstSelectionLabel + button - first);

    const auto addQuantity = [&](int control, auto& value, int label, int units) {
        if (!HasControl(control))
            return static_cast<QuantityField*>(nullptr);
        auto* field = AddField(std::make_unique<QuantityField>(control, value, label, units));
        AddNotifiedField(field, mask);
        return field;
    };
    auto* enteredPo = addQuantity(kEnteredPoEdit, block.enteredPo, 0, kEnteredPoUnits);
    if (enteredPo && analyserForm)
        m_group->EnableWhenSelected(enteredPo, kAnalyserEnteredButton);
    addQuantity(kPoForTemperatureEdit, block.calculatedTemperaturePo, kPoForTemperatureLabel, kPoForTemperatureUnits);
    if (HasControl(kEnteredPoLabel)) {
        const std::array<CUnitText::SChoiceText, 3> symbols{{{kPoSymbolChoice, 1177}, {kPSymbolChoice, 1181}, {}}};
        AddField(std::make_unique<CUnitText>(kEnteredPoLabel, GasPressureSym_T::Instance(), symbols));
    }
    addQuantity(kMeasureIntervalEdit, block.measurementInterval, kMeasureIntervalLabel, kMeasureIntervalUnits);
    addQuantity(kTemperatureEdit, block.enteredTemperature, kTemperatureLabel, kTemperatureUnits);
    if (HasControl(kAmbientEdit)) {
        addQuantity(kAmbientEdit, block.ambientTemperature, kAmbientLabel, kAmbientUnits);
        if (!Flag(PoAndTDC::kFlagAmbientTemperature))
            ShowControls(*this, std::array{kAmbientLabel, kAmbientEdit, kAmbientUnits}, false);
    }
    AddAdsorptiveFields(mask);
    ShowControls(*this, SeparateOnlyControls(), false);
}

int CCombinedPoAndTEditor::OnOption(zEvent*)
{
    // The user's choice: its pair into the block.
    if (m_built && m_option != kNoButtonOption) {
        const SPoAndTOptions types = EPoSelToPoType(m_option);
        GetBlock().PoType = types.poType;
        GetBlock().temperatureType = types.temperatureType;
    }
    ApplyOption();
    SetModified(true);
    return 1;
}

bool CCombinedPoAndTEditor::HasButton(std::uint16_t option) const
{
    if (!m_group || option == kNoButtonOption)
        return false;
    const int id = m_group->GetFirstId() + option;
    return id <= m_group->GetLastId() && HasControl(id);
}

void CCombinedPoAndTEditor::ApplyOption()
{
    if (!m_built)
        return;
    PoAndTDC& block = GetBlock();
    std::vector<int> hidden;
    for (int id = 11740; id <= 11757; ++id)
        if (HasControl(id) && id != kAmbientEdit)
            hidden.push_back(id);
    for (int id : {kPoForTemperatureLabel, kPoForTemperatureEdit, kPoForTemperatureUnits, kHeldPairLabel})
        hidden.push_back(id);
    ShowControls(*this, hidden, false);

    std::vector<int> shown;
    const auto add = [&](std::initializer_list<int> ids) { shown.insert(shown.end(), ids); };
    const bool intervalAsEntered = Flag(kFlagIntervalAsEntered);
    bool poForTemperature = false;
    // A pair without a button of its own shows the fields of what it holds, and says so.
    const bool held = !HasButton(m_option);
    SetControlText(*this, kHeldPairLabel, held ? HeldPairCaption(block.temperatureType, block.PoType) : CStr());
    if (held) {
        add({kHeldPairLabel});
        switch (static_cast<PoEnum>(block.PoType)) {
        case PoEnum::Enter: add({kEnteredPoEdit, kEnteredPoLabel, kEnteredPoNote}); break;
        case PoEnum::MeasureInterval: add({kMeasureIntervalEdit, kMeasureIntervalLabel, kMeasureIntervalUnits}); break;
        case PoEnum::CalculateFromPsat:
            add({kAdsorptiveCombo, kPsatNameText, kPsatNameLabel, kPsatTableButton, kPsatRangeText,
                 kTemperatureRangeText, kPsatNote});
            break;
        default: break;
        }
        if (block.temperatureType == static_cast<std::uint16_t>(TempEnum::Entered))
            add({kTemperatureEdit, kTemperatureLabel, kTemperatureUnits});
        else if (block.temperatureType == static_cast<std::uint16_t>(TempEnum::CalculatedFromPo))
            add({kCalculatedTemperatureNote});
        poForTemperature = block.UsesCalculatedTemperaturePo();
    }
    switch (held ? kNoButtonOption : m_option) {
    case 0:
        add({kAdsorptiveCombo, kPsatNameText, kPsatNameLabel, kPsatTableButton, kPsatRangeText, kTemperatureRangeText,
             kPsatNote});
        poForTemperature = true;
        break;
    case 1:
        add({kMeasureIntervalEdit, kMeasureIntervalLabel, kMeasureIntervalUnits});
        poForTemperature = true;
        break;
    case 2:
        // The entered p° is the one the temperature follows from: no second p° for it.
        add({kEnteredPoEdit, kEnteredPoLabel, kEnteredPoNote, kCalculatedTemperatureNote});
        break;
    case 3:
        add({kTemperatureEdit, kTemperatureLabel, kTemperatureUnits, kCalculatedTemperatureNote});
        break;
    case 4:
        if (intervalAsEntered)
            add({kEnteredPoEdit, kEnteredPoLabel, kEnteredPoNote});
        else
            add({kMeasureIntervalEdit, kMeasureIntervalLabel, kMeasureIntervalUnits});
        add({kTemperatureEdit, kTemperatureLabel, kTemperatureUnits});
        break;
    case 5:
    case 6:
        add({kEnteredPoEdit, kEnteredPoLabel, kEnteredPoNote, kTemperatureEdit, kTemperatureLabel, kTemperatureUnits});
        break;
    case 7:
    case 9:
        add({kTemperatureEdit, kTemperatureLabel, kTemperatureUnits});
        break;
    case 8:
        add({kTemperatureEdit, kTemperatureLabel, kTemperatureUnits});
        if (intervalAsEntered)
            add({kEnteredPoEdit, kEnteredPoLabel});
        break;
    default:
        break;
    }
    // The note says which of the two follows from the other.
    if (m_temperatureNote.IsEmpty())
        m_temperatureNote = GetControlText(*this, kCalculatedTemperatureNote);
    const bool poFromTemperature = !held && m_option == 3;
    SetControlText(*this, kCalculatedTemperatureNote,
                   poFromTemperature ? CStr(kPoFromTemperatureNote) : m_temperatureNote);
    // The Po from which the temperature follows: shown with its pair, never read by the run.
    if (poForTemperature && block.UsesCalculatedTemperaturePo()) {
        add({kPoForTemperatureLabel, kPoForTemperatureEdit, kPoForTemperatureUnits});
        ShowPoForTemperatureUnread(*this, FindField(kPoForTemperatureEdit));
    }
    // The unit of an entered Po goes with the entered Po.
    if (std::find(shown.begin(), shown.end(), kEnteredPoEdit) != shown.end())
        add({kEnteredPoUnits});
    // Restricted, the entered p° stays in sight: the analyser runs absolute pressures without
    // one, and the run's relative pressures are reduced with it.
    std::erase_if(shown, [this](int id) { return !HasControl(id); });
    ShowControls(*this, shown, true);
    if (m_group)
        m_group->Load();
}

void CCombinedPoAndTEditor::SetRestricted(bool restricted)
{
    if (m_refused)
        return;
    m_restricted = restricted;
    // The conditions turned to entered values while the page is open: so does the block, and
    // it takes back the options it had when they turn away from them (unless a choice was
    // made meanwhile).
    GetBlock().ForceEnteredPair(m_restricted);
    DeriveOption();
    ShowRestriction();
}

void CCombinedPoAndTEditor::ShowRestriction()
{
    ApplyOption();
    EnableOptions();
    UpdateCaptions();
}

void CCombinedPoAndTEditor::EnableOptions()
{
    if (!m_group)
        return;
    // A running analysis's lock greys every option; absolute pressures grey every option but
    // the entered one, each with its caption and the reason.
    const bool locked = LocksOptions(m_editMode);
    for (std::uint16_t option = 0; option < kNoButtonOption; ++option) {
        const int button = m_group->GetFirstId() + option;
        if (button > m_group->GetLastId() || !HasControl(button))
            continue;
        const bool refusedByAbsolute = m_restricted && option != kEnteredOption;
        const unsigned int why = refusedByAbsolute ? kCombinedOnlyEnteredText : 0;
        m_group->EnableButton(button, !locked && !refusedByAbsolute);
        if (QWidget* control = GetDlgItem(button))
            control->setToolTip(why != 0 ? ToQString(CStr(why)) : QString());
        const int caption = kFirstSelectionLabel + option;
        if (HasControl(caption) && !locked)
            EnableWithReason(this, nullptr, caption, why);
    }
    if (CVXField* enteredPo = FindField(kEnteredPoEdit); enteredPo && !locked)
        for (QWidget* control : enteredPo->GetControls())
            if (control)
                control->setToolTip(m_restricted ? ToQString(CStr(kEnteredPoOfAbsoluteRunText)) : QString());
}

void CCombinedPoAndTEditor::OnItemChanged(const SHubCode& code, CBaseRequest* argument)
{
    CPoAndTEditor::OnItemChanged(code, argument);
    // The end of a lock enables every field again: the options keep what absolute pressures
    // allow.
    if (!m_refused && CodeRequest::Of(argument, CodeRequest::kLockMaskChanged))
        EnableOptions();
}

void CCombinedPoAndTEditor::RevertChanges()
{
    CPoAndTEditor::RevertChanges();
    if (m_refused)
        return;
    DeriveOption();
    ApplyOption();
}

void CCombinedPoAndTEditor::UpdateCaptions()
{
    ApplyEditorTitle(*this, PoEditorTitle());
    if (m_refused)
        return;
    for (int i = 0; i < eSelCount; ++i) {
        const int control = kFirstSelectionLabel + i;
        if (!HasControl(control))
            continue;
        if (control == kEnteredOptionCaption && m_restricted)
            SetControlText(*this, control, SelectionCaptionWithLetter(i, false, true));
        else
            SetControlText(*this, control, SelectionCaptionWithLetter(i, false, false));
    }
}
