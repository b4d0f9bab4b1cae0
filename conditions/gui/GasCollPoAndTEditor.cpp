#include "conditions/gui/GasCollPoAndTEditor.h"

#include <array>
#include <memory>

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/collpot/CollPoAndTOwner.h"
#include "conditions/collpot/GasCollPoAndT.h"
#include "conditions/gui/CollPoAndTAccepted.h"
#include "conditions/gui/ConditionPageFields.h"
#include "conditions/gui/PoEditorControls.h"
#include "conditions/gui/PoEditorWindows.h"
#include "conditions/pot/PoEditorChoices.h"
#include "core/units/UnitTypes.h"
#include "isotherm/gui/AdsorptiveCombos.h"
#include "isotherm/gui/PSatTableEditor.h"
#include "storage/sections/LinkedOptions.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/choice/VXRadioField.h"
#include "ui/fields/edit/UnitText.h"
#include "ui/fields/edit/VXNumericEditField.h"

using namespace po_editor;
using namespace po_editor_gui;

namespace {

// Form 5030: the buttons of selections 4 and 8 (kAnalyserEnteredButton is 5's).
constexpr int kAnalyserIntervalButton = 11766;
constexpr int kAnalyserEachButton = 11770;

constexpr std::int32_t kFlagAmbientTemperature = CGasCollPoAndT::kFlagAmbientTemperature;
constexpr unsigned int kEntryOnlyCaption = 6270;

bool HasReadings(const PoTable& table)
{
    return !table.IsEmpty();
}

}  // namespace

// ---- Choices on the block ------------------------------------------------------------------

unsigned int CGasCollPoAndTEditor::GetEditorTemplateId(const CGasCollPoAndT& block)
{
    return PoEditorTemplateId(GetLinkedOptions(block));
}

bool CGasCollPoAndTEditor::HasDataForSelection(const CGasCollPoAndT& block, int selection)
{
    switch (selection) {
    case eSelPsatCalculatedT: return HasReadings(block.psatTable);
    case eSelIntervalCalculatedT:
    case eSelIntervalEnteredT: return HasReadings(block.measureIntervalTable);
    case eSelEnteredCalculatedT:
    case eSelFromTemperature:
    case eSelEntered: return true;
    case eSelSample: return block.havePoOverSample != 0;
    case eSelPort3: return HasReadings(block.measurePort3Table);
    case eSelEach:
    case eSelAdjust: return HasReadings(block.measureEachTable);
    default: return false;
    }
}

double CGasCollPoAndTEditor::InterpolatePoTable(const PoTable& table, double minutes)
{
    const std::uint16_t count = table.GetCount();
    if (count == 0)
        return 0.0;
    if (minutes <= table[0].minutes)
        return table[0].Po;
    if (minutes >= table[count - 1].minutes)
        return table[count - 1].Po;
    std::uint16_t later = 1;
    while (later < count && table[later].minutes <= minutes)
        ++later;
    const PoPoint& a = table[static_cast<std::uint16_t>(later - 1)];
    const PoPoint& b = table[later];
    // Readings are in the order taken; equal minutes cannot enclose a later time.
    return a.Po + (minutes - a.minutes) * (b.Po - a.Po) / (b.minutes - a.minutes);
}

std::uint16_t CGasCollPoAndTEditor::OpeningSelection(const CGasCollPoAndT& block)
{
    int selection = PoTypeToEPoSel(block.temperatureType, block.PoType);
    // The buttons with a calculated temperature exist for entered, interval and Psat Po
    // only; the others show on their Po option's button, the temperature left as it is.
    if (block.temperatureType == 1 && selection == eSelEntered)
        selection = PoTypeToEPoSel(0, block.PoType);
    return static_cast<std::uint16_t>(selection);
}

// ---- Construction --------------------------------------------------------------------------

CGasCollPoAndTEditor::CGasCollPoAndTEditor(unsigned int templateId, CGasCollPoAndT& block, CVXViewFrame* frame,
                                           Hub* hub, const CFileSpec& file, bool entryOnly)
    : CVXIEditor(templateId, frame, &block, hub, file),
      m_block(block),
      m_file(file),
      m_entryOnly(entryOnly ? 1 : 0),
      m_selection(OpeningSelection(block))
{
    // The block as the dialog found it, for Cancel, and as the points were reduced with.
    m_block.PushSnapshot();
    m_accepted = std::make_shared<CCollPoAndTAccepted>(m_block);
    // Only the entered options fit points that were entered. The first run of the selection
    // writes it into the block, marks the document and recalculates, as a user's choice does.
    const bool toEntered = m_entryOnly && m_block.PoType != 0;
    if (toEntered)
        m_selection = eSelEntered;

    CreateFields();
    InitFields();
    // The window opens with the keyboard on the options (their checked or first offered one):
    // set once the fields stand, as making them leaves the view without a current field.
    if (m_group)
        SetCurrentField(m_group);
    if (m_block.GetPsatGas())
        SetControlText(*this, kPsatGasName, m_block.GetPsatGas()->GetAdsorptiveName());
    HideUnusedControls();
    RequestLockMask();
    m_constructed = true;

    // A dialog the user only looks at leaves the sample as it is: no change, no mark, no
    // recalculation with another Po.
    if (toEntered) {
        OnSelectionChanged(nullptr);
    } else {
        ApplySelection();
        EnableSelections();
        RequestLockMask();
    }
    UpdateUnitCaptions();
}

CGasCollPoAndTEditor::~CGasCollPoAndTEditor() = default;

bool CGasCollPoAndTEditor::HasControl(int controlId) const
{
    return FormHasControl(static_cast<unsigned int>(GetTemplateId()), controlId);
}

bool CGasCollPoAndTEditor::DocumentFlag(std::int32_t flag) const
{
    return m_block.HasDocumentFlag(flag);
}

void CGasCollPoAndTEditor::CreateFields()
{
    const SButtonRange range =
        CombinedButtonRange(static_cast<unsigned int>(GetTemplateId()), DocumentFlag(kFlagFewChoices));
    m_checked = m_selection;
    m_group = AddField(std::make_unique<CVXRadioField>(range.first, range.last, &m_checked));
    if (m_group) {
        AddNotifiedField(m_group, kUpdateMask);
        // The choice marks the page only once it changes the block (OnSelectionChanged), so
        // that a choice refused over the user's points leaves the mark as it was.
        m_group->DisableModifiedNotify();
        m_group->AddClickHandler(this, &CGasCollPoAndTEditor::OnSelectionClicked, range.first);
        // Each button's caption is the label beside it: the label's letter chooses the button.
        if (static_cast<unsigned int>(GetTemplateId()) != kAnalyserPoForm)
            for (int button = range.first; button <= range.last; ++button)
                if (HasControl(kFirstSelectionLabel + button - range.first))
                    m_group->SetButtonCaption(button, kFirstSelectionLabel + button - range.first);
    }
    if (HasControl(kEnteredPoEdit)) {
        auto* po = AddField(std::make_unique<QuantityField>(kEnteredPoEdit, m_block.enteredPo, 0, kEnteredPoUnits));
        AddNotifiedField(po, kUpdateMask);
        m_valueMark.Take(po);
        po->AddCommitHandler(this, &CGasCollPoAndTEditor::OnValueCommitted, kEnteredPoEdit);
    }
    if (HasControl(kEnteredPoLabel)) {
        const std::array<CUnitText::SChoiceText, 3> symbols{{{kPoSymbolChoice, 1177}, {kPSymbolChoice, 1181}, {}}};
        AddField(std::make_unique<CUnitText>(kEnteredPoLabel, GasPressureSym_T::Instance(), symbols));
    }
    if (HasControl(kTemperatureEdit)) {
        auto* temperature = AddField(std::make_unique<QuantityField>(kTemperatureEdit, m_block.enteredTemperature,
                                                                     kTemperatureLabel, kTemperatureUnits));
        AddNotifiedField(temperature, kUpdateMask);
        m_valueMark.Take(temperature);
        temperature->AddCommitHandler(this, &CGasCollPoAndTEditor::OnValueCommitted, kTemperatureEdit);
    }
    if (HasControl(kPsatTableButton)) {
        auto* button = AddField(std::make_unique<CVXButtonField>(kPsatTableButton));
        button->AddClickHandler(this, &CGasCollPoAndTEditor::OnPsatTable, kPsatTableButton);
    }
    if (HasControl(kPsatGasCombo) && m_block.GetPsatGas())
        m_psatGasCombo = AddField(std::make_unique<CLocalAdsorptiveCombo>(kPsatGasCombo, m_block.GetPsatGas()));
    if (HasControl(kAmbientEdit) && DocumentFlag(kFlagAmbientTemperature)) {
        auto* ambient = AddField(
            std::make_unique<QuantityField>(kAmbientEdit, m_block.ambientTemperature, kAmbientLabel, kAmbientUnits));
        AddNotifiedField(ambient, kUpdateMask);
        m_valueMark.Take(ambient);
        ambient->AddCommitHandler(this, &CGasCollPoAndTEditor::OnValueCommitted, kAmbientEdit);
    }
}

void CGasCollPoAndTEditor::HideUnusedControls()
{
    // The measurement interval and the Psat ranges belong to the analysis conditions.
    if (HasControl(11748))
        ShowControls(*this, std::array{11748, 11749, 11750}, false);
    for (int id : {11755, 11756, 11757}) {
        if (HasControl(id))
            ShowField(id, false);
    }
    if (!DocumentFlag(kFlagAmbientTemperature))
        ShowControls(*this, std::array{kAmbientLabel, kAmbientEdit, kAmbientUnits}, false);
    if (HasControl(12618))
        ShowControls(*this, std::array{12617, 12618, 12619}, false);
    ShowControls(*this, SeparateOnlyControls(), false);
}

// ---- Events ----------------------------------------------------------------------------

int CGasCollPoAndTEditor::OnSelectionClicked(zEvent* event)
{
    m_selection = m_checked;
    return OnSelectionChanged(event);
}

int CGasCollPoAndTEditor::OnSelectionChanged(zEvent*)
{
    if (!m_constructed)
        return 1;
    const SPoAndTOptions chosen = EPoSelToPoType(m_selection);
    const bool changed = chosen.poType != m_block.PoType || chosen.temperatureType != m_block.temperatureType;
    if (changed) {
        m_block.PoType = chosen.poType;
        m_block.temperatureType = chosen.temperatureType;
        SetModified(true);
        if (ICollPoAndTOwner* owner = m_block.GetOwner())
            owner->SetModified();
    }
    ApplySelection();
    EnableSelections();
    RequestLockMask();
    if (changed)
        ApplyChange();
    return 1;
}

bool CGasCollPoAndTEditor::ApplyChange()
{
    const bool modifiedBefore = m_modifiedBeforeChange;
    if (m_accepted->Apply())
        return true;
    m_selection = OpeningSelection(m_block);
    CVXIEditor::LoadFields();
    ApplySelection();
    EnableSelections();
    RequestLockMask();
    SetModified(modifiedBefore);
    return false;
}

void CGasCollPoAndTEditor::SetModified(bool modified)
{
    m_modifiedBeforeChange = IsModified();
    CVXIEditor::SetModified(modified);
}

void CGasCollPoAndTEditor::ApplySelection()
{
    const bool enteredTemperature = m_block.temperatureType == 0;
    ShowControls(*this, std::array{kTemperatureLabel, kTemperatureUnits, kTemperatureEdit}, enteredTemperature);

    const bool enteredPo = m_block.PoType == 0;
    for (int id : {kEnteredPoEdit, kEnteredPoLabel, kEnteredPoUnits, kEnteredPoNote}) {
        if (DocumentFlag(kFlagAnalyserPo))
            EnableField(id, enteredPo);
        else
            ShowField(id, enteredPo);
    }

    const bool psat = m_selection == eSelPsatCalculatedT || m_selection == eSelPsatEnteredT;
    ShowControls(*this, std::array{kPsatTableButton, kPsatGasName, 11753, 11740, kPsatGasCombo}, psat);
    EnableField(kPsatGasCombo, false);
    ShowCheckedSelection();
}

void CGasCollPoAndTEditor::ShowCheckedSelection()
{
    const SPoAndTOptions pair = EPoSelToPoType(m_selection);
    const bool ownPair = pair.poType == m_block.PoType && pair.temperatureType == m_block.temperatureType;
    const bool button = m_group && m_group->GetFirstId() + m_selection <= m_group->GetLastId() &&
                        HasControl(m_group->GetFirstId() + m_selection);
    const bool held = !ownPair || !button;
    m_checked = held ? static_cast<std::uint16_t>(eSelCount) : m_selection;
    if (m_group)
        m_group->Load();
    if (HasControl(kHeldPairLabel)) {
        SetControlText(*this, kHeldPairLabel,
                       held ? HeldPairCaption(m_block.temperatureType, m_block.PoType) : CStr());
        ShowControls(*this, std::array{kHeldPairLabel}, held);
    }
}

void CGasCollPoAndTEditor::EnableSelections()
{
    if (!m_group)
        return;
    const bool offerMeasured = m_entryOnly == 0;
    const int buttons = m_group->GetLastId() - m_group->GetFirstId() + 1;
    for (int k = 0; k < buttons && k <= eSelAdjust; ++k) {
        const bool available = HasDataForSelection(m_block, k) && (offerMeasured || !IsMeasuredSelection(k));
        m_group->EnableButton(m_group->GetFirstId() + k, available);
        EnableField(kFirstSelectionLabel + k, available);
    }
    if (!DocumentFlag(kFlagAnalyserPo))
        return;
    // The analyser's own Po: its intervals count from a Po at the start or Po for each point.
    const bool each = HasReadings(m_block.measureEachTable);
    const double startPo = InterpolatePoTable(m_block.measureIntervalTable, 0.0);
    m_group->EnableButton(kAnalyserIntervalButton, offerMeasured && (startPo > 0.0 || each));
    m_group->EnableButton(kAnalyserEachButton, offerMeasured && each);
    m_group->EnableButton(kAnalyserEnteredButton, true);
    if (m_entryOnly)
        SetControlText(*this, kAnalyserEnteredButton, CStr(kEntryOnlyCaption));
}

int CGasCollPoAndTEditor::OnValueCommitted(zEvent*)
{
    if (ApplyChange())
        m_valueMark.Stood();
    else
        m_valueMark.Kept();
    return 1;
}

int CGasCollPoAndTEditor::OnPsatTable(zEvent*)
{
    CStr title(kNoPsatGasTitle);
    if (m_psatGasCombo && m_psatGasCombo->GetSelectedIndex() >= 0)
        title = m_psatGasCombo->GetItemText(m_psatGasCombo->GetSelectedIndex());
    // The table reduces the points as the page's values do: a change there is asked alike.
    if (PSatTableEditor* window = OpenPsatTableWindow(*this, m_block.psatGasPsatVsT, title, m_file))
        CCollPoAndTAccepted::CheckPsatWindow(m_accepted, *window);
    return 1;
}

void CGasCollPoAndTEditor::LoadFields()
{
    CVXIEditor::LoadFields();
    if (m_constructed) {
        NotifyRecalculation();
        m_accepted->Take();
    }
}

void CGasCollPoAndTEditor::NotifyRecalculation()
{
    if (ICollPoAndTOwner* owner = m_block.GetOwner())
        owner->OnPoAndTChanged();
}

// ---- Units -------------------------------------------------------------------------------

void CGasCollPoAndTEditor::OnUnitChanged(const CUnitsType& type, std::uint16_t)
{
    if (type == GasPressureSym_T::Instance())
        UpdateUnitCaptions();
}

void CGasCollPoAndTEditor::OnUnitsChanged()
{
    UpdateUnitCaptions();
}

void CGasCollPoAndTEditor::UpdateUnitCaptions()
{
    ApplyEditorTitle(*this, PoEditorTitle());
    for (int i = 0; i < eSelCount; ++i) {
        if (HasControl(kFirstSelectionLabel + i))
            SetControlText(*this, kFirstSelectionLabel + i, SelectionCaptionWithLetter(i, true, m_entryOnly != 0));
    }
    // The form's own texts (and the buttons that carry their captions) name it too.
    ShowActivePoSymbol(*this, ChildControls());
}

void CGasCollPoAndTEditor::RevertChanges()
{
    // Cancel: the block as the dialog found it and the choice shown for it; loading the
    // fields again reduces the isotherm with it.
    if (CanRevert()) {
        GetActiveSubEditor()->RestoreSnapshot();
        m_selection = OpeningSelection(m_block);
    }
    LoadFields();
    ApplySelection();
    EnableSelections();
}
