/*
 * Edits a collected-data block in place, with one radio group for the Po option and one for the
 * temperature option. An option click or a committed value goes into the block, is checked by
 * CheckCalculatedPoAndT and then passes to ApplyChange, which lets m_accepted decide whether it
 * stands and reloads the page from the block when it does not. m_option is the page's own copy of
 * the option, so code that changes PoType elsewhere must derive it again. OnOptionChanged does
 * nothing until the constructor sets m_constructed; the constructor then runs the first full pass
 * through SetEntryOnly.
 */
#include "conditions/gui/SeparateCollPoAndTEditor.h"

#include <QWidget>
#include <array>
#include <cmath>

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/collpot/CollPoAndTOwner.h"
#include "conditions/collpot/GasCollPoAndT.h"
#include "conditions/gui/CollPoAndTAccepted.h"
#include "conditions/gui/ConditionPageConstants.h"
#include "conditions/gui/ConditionPageFields.h"
#include "conditions/gui/PoEditorControls.h"
#include "conditions/gui/PoEditorWindows.h"
#include "conditions/pot/PoEditorChoices.h"
#include "conditions/pot/PoTempOptions.h"
#include "core/log/LogMessage.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "core/units/UnitTypes.h"
#include "isotherm/gui/AdsorptiveCombos.h"
#include "isotherm/gui/PSatTableEditor.h"
#include "isotherm/models/PoAndT.h"
#include "isotherm/models/PoFromPsat.h"
#include "platform/gui/Wnd.h"
#include "storage/gui/container/Container.h"
#include "ui/events/Event.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/choice/VXRadioField.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/fields/edit/VXStaticField.h"
#include "ui/views/MainFrameHooks.h"

using namespace po_editor;
using namespace po_editor_gui;

namespace {

constexpr int kEditPsatGasButton = 12615;
constexpr int kPsatGasLabel = 12616;
constexpr int kPoOverSampleLabel = 12612;
constexpr int kPoOverSampleEdit = 12613;
constexpr int kPoOverSampleUnits = 12614;
constexpr int kLastOptionButton = kFirstOptionButton + eOptMeasureInterval;

constexpr unsigned int kPsatWarning = 6254;
constexpr unsigned int kTemperatureWarning = 6255;
constexpr unsigned int kPsatGasEditorTitle = 8247;
constexpr unsigned int kPoOverSampleCaption = 8268;

// Button ids run in option order without gaps: option 0 is kFirstOptionButton itself and option 3
// is three ids higher. The radio field's range relies on the same order.
int OptionButton(int option)
{
    return kFirstOptionButton + option;
}

}  // namespace

CSeparateCollPoAndTEditor::CSeparateCollPoAndTEditor(unsigned int templateId, Hub* hub, CGasCollPoAndT& block,
                                                     CVXViewFrame* frame, const CFileSpec& file, bool entryOnly)
    : CVXIEditor(templateId, frame, &block, hub, file),
      m_block(block),
      m_option(static_cast<std::uint16_t>(PoTypeToEPoOption(block.PoType))),
      m_file(file),
      m_entryOnly(entryOnly ? 1 : 0)
{
    // The block as the dialog found it, for Cancel, and as the points were reduced with.
    m_block.PushSnapshot();
    // Made before SetEntryOnly below, which may already switch the block to an entered option, so
    // a refusal can go back to the state before that switch.
    m_accepted = std::make_shared<CCollPoAndTAccepted>(m_block);
    CreateFields();
    InitFields();
    // The window opens with the keyboard on the p° options: set once the fields stand, as
    // making them leaves the view without a current field.
    if (m_optionGroup)
        SetCurrentField(m_optionGroup);
    // On these forms the option's own button takes the over-sample caption, because the edit and
    // its label are hidden just below.
    if (HasControl(kPoOverSampleEdit))
        SetControlText(*this, OptionButton(eOptMeasureSample), CStr(kPoOverSampleCaption));
    ShowControls(*this, std::array{kPoOverSampleLabel, kPoOverSampleEdit, kPoOverSampleUnits}, false);
    if (HasControl(12618))
        ShowControls(*this, std::array{12617, 12618, 12619}, false);
    ShowControls(*this, CombinedOnlyControls(), false);
    // The flag decides how the Psat gas is offered. With it, the gas is picked in the combo and
    // edited in its own window, so the name text and table button go; without it, the gas is
    // fixed, its name is shown as text and only its table can be opened.
    if (DocumentFlag(CGasCollPoAndT::kFlagAdsorptiveRelations)) {
        ShowControls(*this, std::array{kPsatGasName, kPsatTableButton, 11755, 11756}, false);
    } else {
        ShowControls(*this, std::array{kEditPsatGasButton, 11755, 11756}, false);
        if (m_block.GetPsatGas())
            SetControlText(*this, kPsatGasName, m_block.GetPsatGas()->GetAdsorptiveName());
    }
    UpdateUnitCaptions();
    // Must be set before SetEntryOnly: that call ends in OnOptionChanged, which returns at once
    // while the flag is false, and the block would then miss its first check and the buttons their
    // first enabling.
    m_constructed = true;
    SetEntryOnly(entryOnly);
}

// m_psatGasEditor is set when OnEditPsatGas opens the window and cleared when that window closes,
// so a non-null value here means the handler and the modeless owner are still registered.
CSeparateCollPoAndTEditor::~CSeparateCollPoAndTEditor()
{
    // The Psat gas's window closes with this editor; its closing must not reach us then.
    if (m_psatGasEditor) {
        m_psatGasEditor->RemoveHandlers(this, kEventFrameClosing, kFrameClosingId);
        RemoveModelessOwner(m_psatGasWindow);
    }
}

bool CSeparateCollPoAndTEditor::HasControl(int controlId) const
{
    return FormHasControl(static_cast<unsigned int>(GetTemplateId()), controlId);
}

bool CSeparateCollPoAndTEditor::DocumentFlag(std::int32_t flag) const
{
    return m_block.HasDocumentFlag(flag);
}

// The option group has to be made first, since the fields after it tie their enabling to one of
// its buttons. Controls differ between forms, hence the HasControl test before a field is made.
void CSeparateCollPoAndTEditor::CreateFields()
{
    // The range reaches the interval button on every form: a block measured at intervals
    // keeps its option on a form without that button instead of falling to button 0.
    m_optionGroup = AddField(std::make_unique<CVXRadioField>(kFirstOptionButton, kLastOptionButton, &m_option));
    AddNotifiedField(m_optionGroup, kUpdateMask);
    // The option marks the page only once it changes the block (OnOptionChanged), so that an
    // option refused over the user's points leaves the mark as it was. The temperature
    // buttons write the block themselves and mark it as they do.
    m_optionGroup->DisableModifiedNotify();
    m_optionGroup->AddClickHandler(this, &CSeparateCollPoAndTEditor::OnOptionChanged, kFirstOptionButton);

    // Bound straight to the block's temperatureType: 0 is the entered button and 1 the calculated
    // one. Clicks on either group end in OnOptionChanged, as the two choices limit each other.
    m_temperatureGroup = AddField(std::make_unique<CVXRadioField>(kEnteredTemperatureButton,
                                                                  kCalculatedTemperatureButton, &m_block.temperatureType));
    AddNotifiedField(m_temperatureGroup, kUpdateMask);
    m_temperatureGroup->AddClickHandler(this, &CSeparateCollPoAndTEditor::OnOptionChanged, kEnteredTemperatureButton);

    const int psatButton = OptionButton(eOptCalculateFromPsat);
    if (HasControl(kPoOverSampleEdit))
        AddField(std::make_unique<QuantityField>(kPoOverSampleEdit, m_block.poOverSample, kPoOverSampleLabel,
                                                 kPoOverSampleUnits));
    if (HasControl(kPsatGasLabel))
        m_optionGroup->EnableWhenSelected(AddField(std::make_unique<CVXStaticField>(kPsatGasLabel)), psatButton);

    const bool ownRelations = DocumentFlag(CGasCollPoAndT::kFlagAdsorptiveRelations);
    if (HasControl(kPsatGasCombo) && m_block.GetPsatGas()) {
        m_psatGasCombo = AddField(std::make_unique<CLocalAdsorptiveCombo>(kPsatGasCombo, m_block.GetPsatGas()));
        if (ownRelations) {
            m_optionGroup->EnableWhenSelected(m_psatGasCombo, psatButton);
            m_psatGasCombo->AddSelChangeHandler(this, &CSeparateCollPoAndTEditor::OnPsatGasSelected, kPsatGasCombo);
        } else {
            // Without the flag the combo only displays the gas, so it gets no selection handler
            // and is not tied to the Psat option.
            m_psatGasCombo->Disable();
        }
    }
    if (ownRelations && HasControl(kEditPsatGasButton)) {
        auto* edit = AddField(std::make_unique<CVXButtonField>(kEditPsatGasButton));
        m_optionGroup->EnableWhenSelected(edit, psatButton);
        edit->AddClickHandler(this, &CSeparateCollPoAndTEditor::OnEditPsatGas, kEditPsatGasButton);
    }
    if (!ownRelations && HasControl(kPsatTableButton)) {
        auto* table = AddField(std::make_unique<CVXButtonField>(kPsatTableButton));
        m_optionGroup->EnableWhenSelected(table, psatButton);
        table->AddClickHandler(this, &CSeparateCollPoAndTEditor::OnPsatTable, kPsatTableButton);
        if (HasControl(kPsatGasName))
            m_optionGroup->EnableWhenSelected(AddField(std::make_unique<CVXStaticField>(kPsatGasName)), psatButton);
    }

    if (HasControl(kEnteredPoEdit)) {
        auto* po = AddField(
            std::make_unique<QuantityField>(kEnteredPoEdit, m_block.enteredPo, kEnteredPoLabel, kEnteredPoUnits));
        AddNotifiedField(po, kUpdateMask);
        // The mark is told in OnValueCommitted whether the typed value stood or was kept out; a
        // new value field that can be refused needs both this and the commit handler.
        m_valueMark.Take(po);
        m_optionGroup->EnableWhenSelected(po, OptionButton(eOptEnter));
        po->AddCommitHandler(this, &CSeparateCollPoAndTEditor::OnValueCommitted, kEnteredPoEdit);
    }
    if (HasControl(kTemperatureEdit)) {
        // Kept as a member, unlike the Po field, because its enabling follows temperatureType and
        // is set by EnableOptions, not by the option group.
        m_temperatureEdit = AddField(std::make_unique<QuantityField>(kTemperatureEdit, m_block.enteredTemperature,
                                                                     kTemperatureLabel, kTemperatureUnits));
        AddNotifiedField(m_temperatureEdit, kUpdateMask);
        m_valueMark.Take(m_temperatureEdit);
        m_temperatureEdit->AddCommitHandler(this, &CSeparateCollPoAndTEditor::OnValueCommitted, kTemperatureEdit);
    }
}

// ---- Options --------------------------------------------------------------------------------

void CSeparateCollPoAndTEditor::SetEntryOnly(bool entryOnly)
{
    m_entryOnly = entryOnly ? 1 : 0;
    // Entry-only mode moves a block with another Po type to the entered option. Leaving the mode
    // derives the option from PoType as it is now, so an option replaced earlier does not come
    // back by itself.
    if (m_entryOnly && !IsEntryPoType(m_block.PoType))
        m_option = eOptEnter;
    else
        m_option = static_cast<std::uint16_t>(PoTypeToEPoOption(m_block.PoType));
    OnOptionChanged(nullptr);
}

// Also called with a null event from SetEntryOnly, so the event must not be used. The order
// matters: write the block, check it, mark it, show the result, and only then offer the change to
// ApplyChange.
int CSeparateCollPoAndTEditor::OnOptionChanged(zEvent*)
{
    if (!m_constructed)
        return 1;
    QWidget* window = GetWnd();
    if (window)
        window->setUpdatesEnabled(false);

    // Kept to compare the outcome after the check, not the click. If the block holds entered Po,
    // the user picks Po from Psat and the check falls back to entered, PoType ends where it began
    // and nothing is marked as modified.
    const std::uint16_t poType = m_block.PoType;
    const std::uint16_t temperatureType = m_block.temperatureType;
    m_block.PoType = static_cast<std::uint16_t>(EPoOptionToPoType(m_option));
    // Po follows from the temperature with this option, so the temperature cannot in turn be
    // calculated and is set to entered.
    if (m_option == eOptCalculateFromTemperature)
        m_block.temperatureType = 0;
    CheckCalculatedPoAndT();
    if (m_block.PoType != poType || m_block.temperatureType != temperatureType) {
        // Also where opening the editor changed the block: the user is asked before closing.
        SetModified(true);
        if (ICollPoAndTOwner* owner = m_block.GetOwner())
            owner->SetModified();
    }

    // The check may have changed m_option or temperatureType behind the buttons, so both groups
    // load again before EnableOptions reads the final values.
    m_optionGroup->Load();
    m_temperatureGroup->Load();
    ShowControls(*this, std::array{11748, 11749, 11750}, false);
    EnableOptions();
    RequestLockMask();
    ApplyChange();

    if (window) {
        window->setUpdatesEnabled(true);
        window->update();
    }
    return 1;
}

// A measured option or Po from Psat is offered only where the block holds its data, apart from the
// option in use. Entry-only mode overrides both conditions.
void CSeparateCollPoAndTEditor::EnableOptions()
{
    const struct {
        int option;
        bool readings;
    } measured[] = {
        {eOptMeasureEach, !m_block.measureEachTable.IsEmpty()},
        {eOptMeasureSample, m_block.havePoOverSample != 0},
        {eOptMeasureAndAdjust, !m_block.measureEachTable.IsEmpty()},
        {eOptMeasureOverSource, !m_block.measureOverSourceTable.IsEmpty()},
        {eOptCalculateFromPsat, !m_block.psatTable.IsEmpty()},
        {eOptMeasureInterval, !m_block.measureIntervalTable.IsEmpty()},
    };
    // Entry-only mode leaves the options that need no readings.
    for (const auto& entry : measured) {
        // The selected option stays enabled without readings: a block set to intervals with an
        // empty interval table still shows its choice as a live button.
        const bool selected = m_option == entry.option;
        m_optionGroup->EnableButton(OptionButton(entry.option), (entry.readings || selected) && !m_entryOnly);
    }
    m_optionGroup->EnableButton(OptionButton(eOptCalculateFromTemperature), true);
    m_optionGroup->EnableButton(OptionButton(eOptEnter), true);
    // The reverse of the rule in OnOptionChanged: while Po comes from the temperature, a
    // calculated temperature cannot be picked.
    m_temperatureGroup->EnableButton(kCalculatedTemperatureButton, m_option != eOptCalculateFromTemperature);
    m_temperatureGroup->EnableButton(kEnteredTemperatureButton, true);
    if (m_temperatureEdit)
        m_temperatureEdit->Enable(m_block.temperatureType == 0);
}

// The times go to the Po model as whole numbers in the unit of the block's readings. An empty
// result means no point to check, so Po from Psat then passes CheckCalculatedPoAndT.
std::vector<std::uint32_t> CSeparateCollPoAndTEditor::CollectedPointTimes() const
{
    std::vector<std::uint32_t> times;
    if (m_pointMinutes) {
        // lround and not a plain cast, since a product just under a whole number would otherwise
        // lose one unit.
        for (double minutes : m_pointMinutes())
            times.push_back(static_cast<std::uint32_t>(std::lround(minutes * CGasCollPoAndT::kMsPerMinute)));
        return times;
    }
    std::vector<double> values;
    // Only the times are wanted; the values are filled because the call returns both.
    m_block.GetMeasuredPoints(values, times);
    return times;
}

void CSeparateCollPoAndTEditor::CheckCalculatedPoAndT()
{
    const bool fromPsat = m_block.PoType == static_cast<std::uint16_t>(PoEnum::CalculateFromPsat);
    const bool calculatedTemperature = m_block.temperatureType == 1;
    // With both choices entered there is nothing calculated to verify, and no model is asked for.
    if (!fromPsat && !calculatedTemperature)
        return;
    const std::shared_ptr<CPoAndT> model = m_block.GetPoModel();
    if (!model)
        return;
    if (fromPsat) {
        for (std::uint32_t time : CollectedPointTimes()) {
            // Written so that a NaN counts as a failure too, as every comparison with NaN is
            // false. The same holds for the negated temperature test below.
            if (model->GetPoAtTime(time) > 0.0)
                continue;
            m_option = eOptEnter;
            // Option, block and buttons change together, as m_option and PoType hold the same
            // choice in two codings. The return after the warning stops at the first bad point:
            // with Po of 760, 0 and -1 at three points, the user gets one warning, about the
            // second.
            m_block.PoType = static_cast<std::uint16_t>(EPoOptionToPoType(eOptEnter));
            m_optionGroup->Load();
            DBathTemp temperature;
            // Only a Psat model can tell the temperature at that point; with another model the
            // message shows the default value of the quantity.
            if (const auto* psat = dynamic_cast<const CPoFromPsat*>(model.get()))
                temperature.SetRawValue(psat->GetTemperatureAtTime(time));
            CLogMessage().Warning(CStr(LoadFormat(kPsatWarning) % PoUnitLabel().ToWide() %
                                       CStr(temperature.GetText()).Trim().ToWide() % temperature.GetUnitText().ToWide()),
                                  MessageOwner());
            return;
        }
    }
    if (calculatedTemperature && !(model->GetAnalysisTemperature() > 0.0)) {
        // temperatureType is written directly, so loading the group is all that is needed to show
        // it; there is no separate copy as with m_option.
        m_block.temperatureType = 0;
        m_temperatureGroup->Load();
        DPoPress po;
        po.SetRawValue(model->GetPo());
        CLogMessage().Warning(CStr(LoadFormat(kTemperatureWarning) % po.FormatWithUnits().ToWide()), MessageOwner());
    }
}

// ---- Values and the Psat gas ----------------------------------------------------------------

int CSeparateCollPoAndTEditor::OnValueCommitted(zEvent*)
{
    // The check comes before ApplyChange because a new value can make a calculated Po or
    // temperature unusable, and the fallback then belongs to the same change that is accepted or
    // refused.
    CheckCalculatedPoAndT();
    if (ApplyChange())
        m_valueMark.Stood();
    else
        m_valueMark.Kept();
    return 1;
}

int CSeparateCollPoAndTEditor::OnPsatGasSelected(zEvent*)
{
    ApplyChange();
    return 1;
}

bool CSeparateCollPoAndTEditor::ApplyChange()
{
    // Copied first because each SetModified call overwrites the member, including the one at the
    // end of this function.
    const bool modifiedBefore = m_modifiedBeforeChange;
    if (m_accepted->Apply())
        return true;
    // After a refusal the block is back as it was, so the page follows it: the option is derived
    // again, then fields, buttons, enabling and lock state.
    m_option = static_cast<std::uint16_t>(PoTypeToEPoOption(m_block.PoType));
    // The base version is called on purpose: this class's LoadFields would also recalculate the
    // collected data and take a new accepted state.
    CVXIEditor::LoadFields();
    m_optionGroup->Load();
    m_temperatureGroup->Load();
    EnableOptions();
    RequestLockMask();
    SetModified(modifiedBefore);
    return false;
}

void CSeparateCollPoAndTEditor::SetModified(bool modified)
{
    // Has to be read before the base call, which changes the state that IsModified reports.
    m_modifiedBeforeChange = IsModified();
    CVXIEditor::SetModified(modified);
}

int CSeparateCollPoAndTEditor::OnPsatTable(zEvent*)
{
    CStr title(kNoPsatGasTitle);
    if (m_psatGasCombo && m_psatGasCombo->GetSelectedIndex() >= 0)
        title = m_psatGasCombo->GetItemText(m_psatGasCombo->GetSelectedIndex());
    // The table reduces the points as the page's values do: a change there is asked alike.
    if (PSatTableEditor* window = OpenPsatTableWindow(*this, m_block.psatGasPsatVsT, title, m_file))
        CCollPoAndTAccepted::CheckPsatWindow(m_accepted, *window);
    return 1;
}

int CSeparateCollPoAndTEditor::OnEditPsatGas(zEvent*)
{
    CContainer* container = GetContainer();
    CCollPsatAdsorptiveData* gas = m_block.GetPsatGas();
    if (!container || !gas)
        return 1;
    // An open window is brought forward instead of opening a second one. m_psatGasWindow is a
    // QPointer and becomes null if the window is destroyed, in which case the search is skipped.
    for (int i = 0; m_psatGasWindow && i < container->GetChildCount(); ++i) {
        if (container->GetChild(i) == m_psatGasWindow) {
            container->ShowChild(i, kShowRestoring);
            return 1;
        }
    }
    const int created = container->CreateChild(this, gas);
    if (created < 0)
        return 1;
    // The window over the section builds the section's own editor.
    CContainer* child = container->GetChild(created);
    // Editors are created only if the new child came without them, so the section never gets two
    // sets.
    if (child->GetEditors().empty())
        gas->CreateEditors(child);
    if (child->GetEditors().empty()) {
        // A section without a form of its own leaves no empty window behind.
        container->CloseChild(created);
        return 1;
    }
    m_psatGasEditor = child->GetEditors().front();
    m_psatGasWindow = child;
    // The combo is locked while the gas has its own window, so that the same gas is not changed
    // from two places; OnPsatGasEditorClosed enables it again.
    if (m_psatGasCombo)
        m_psatGasCombo->Disable();
    ApplyEditorTitle(*m_psatGasEditor, CStr(kPsatGasEditorTitle));
    m_psatGasEditor->AddFrameClosingHandler(this, &CSeparateCollPoAndTEditor::OnPsatGasEditorClosed, kFrameClosingId);
    AddModelessOwner(child);
    container->RecalcChildLayout(created);
    return 1;
}

int CSeparateCollPoAndTEditor::OnPsatGasEditorClosed(zEvent* event)
{
    // The cast to the event server base makes both sides the same pointer type. Closings of other
    // frames are left alone with 0.
    if (!m_psatGasEditor || event->server != static_cast<CEventServer*>(m_psatGasEditor))
        return 0;
    // Done before the pointers are cleared, since it needs the window.
    RemoveModelessOwner(m_psatGasWindow);
    m_psatGasEditor = nullptr;
    m_psatGasWindow = nullptr;
    // The Psat gas as the user left it in its window stands: a later refused change puts
    // back this one, not the gas as it was before the window.
    m_accepted->Take();
    if (m_psatGasCombo) {
        // The list is made again because the gas may have been changed in its window.
        m_psatGasCombo->Rebuild();
        m_psatGasCombo->Enable(true);
    }
    return 1;
}

// ---- Refresh and units ----------------------------------------------------------------------

void CSeparateCollPoAndTEditor::LoadFields()
{
    CVXIEditor::LoadFields();
    // During construction only the fields load; the rest would recalculate the collected data
    // before the page is set up.
    if (!m_constructed)
        return;
    if (m_psatGasCombo)
        m_psatGasCombo->Rebuild();
    // Recalculation comes first, so that the state taken next is the one the points have been
    // reduced with.
    NotifyRecalculation();
    m_accepted->Take();
}

void CSeparateCollPoAndTEditor::NotifyRecalculation()
{
    // A block without an owner has no one to tell, and the call does nothing.
    if (ICollPoAndTOwner* owner = m_block.GetOwner())
        owner->OnPoAndTChanged();
}

CWnd* CSeparateCollPoAndTEditor::MessageOwner()
{
    // Made at the first message and kept for later ones; it wraps this view and is released with
    // the editor.
    if (!m_messageOwner)
        m_messageOwner = std::make_unique<CWnd>(this);
    return m_messageOwner.get();
}

void CSeparateCollPoAndTEditor::OnUnitChanged(const CUnitsType& type, std::uint16_t)
{
    // The unit choice itself is not needed, as UpdateUnitCaptions builds the title and captions
    // from the symbol active now. Changes to other unit types leave them alone.
    if (type == GasPressureSym_T::Instance())
        UpdateUnitCaptions();
}

void CSeparateCollPoAndTEditor::OnUnitsChanged()
{
    UpdateUnitCaptions();
}

void CSeparateCollPoAndTEditor::UpdateUnitCaptions()
{
    ApplyEditorTitle(*this, PoEditorTitle());
    ShowActivePoSymbol(*this, ChildControls());
}

void CSeparateCollPoAndTEditor::RevertChanges()
{
    // Cancel: the block as the dialog found it and the option shown for it; loading the
    // fields again reduces the isotherm with it.
    if (CanRevert()) {
        // Restoring changes PoType in the block but not the page's copy, so m_option is derived
        // again before the fields load. LoadFields runs even when there is nothing to revert.
        GetActiveSubEditor()->RestoreSnapshot();
        m_option = static_cast<std::uint16_t>(PoTypeToEPoOption(m_block.PoType));
    }
    LoadFields();
}
