#include "conditions/gui/SeparatePoAndTEditor.h"

#include <QWidget>
#include <array>
#include <memory>

#include "conditions/gui/ConditionPageFields.h"
#include "conditions/gui/PoEditorControls.h"
#include "conditions/gui/PoEditorWindows.h"
#include "conditions/pot/PoAndTDC.h"
#include "conditions/pot/PoEditorChoices.h"
#include "core/gui/QtText.h"
#include "core/options/OptionFlags.h"
#include "ui/fields/choice/VXRadioField.h"
#include "ui/fields/edit/VXNumericEditField.h"

using namespace po_editor;
using namespace po_editor_gui;

namespace {

constexpr std::uint16_t kMeasureEachPoType = 5;
constexpr std::uint16_t kMeasureIntervalPoType = 1;
constexpr std::uint16_t kEnteredTemperature = 0;

bool OffersEntryOnly(int poType)
{
    return IsEntryPoType(poType);
}

// The Po option of the block's Po type. A type without a button (port 3, an unknown one)
// is no option: no button is checked and the type stays as the block holds it.
std::uint16_t SeparateOptionOf(std::uint16_t poType)
{
    if (poType == static_cast<std::uint16_t>(PoEnum::MeasurePort3) ||
        poType > static_cast<std::uint16_t>(PoEnum::MeasureOverSource))
        return eOptCount;
    return static_cast<std::uint16_t>(PoTypeToEPoOption(poType));
}

}  // namespace

CSeparatePoAndTEditor::CSeparatePoAndTEditor(unsigned int templateId, Hub* hub, PoAndTDC& block, CVXViewFrame* frame,
                                             const CFileSpec& file, const CSubsetOptions& flags, bool restricted)
    : CPoAndTEditor(templateId, hub, block, frame, file, flags),
      m_option(SeparateOptionOf(block.PoType)),
      m_restricted(restricted)
{
    CreateFields();
    if (HasControl(kPsatTableButton))
        SaveAdsorptiveValues();
    InitFields();
    if (m_poGroup)
        SetCurrentField(m_poGroup);
    ShowPsatTexts();
    UpdateCaptions();
    // Po measured for each point is not offered: such a block measures at intervals.
    if (Flag(kFlagNoMeasureEach) || IsOptionSet(kOptionNoMeasureEach)) {
        if (m_poGroup)
            m_poGroup->ShowButton(kMeasureEachButton, false);
        if (block.PoType == kMeasureEachPoType) {
            block.PoType = kMeasureIntervalPoType;
            SetModified(true);
        }
    }
    m_built = true;
    // Opening writes nothing more: the options show the block as it is.
    ShowRestriction();
}

CSeparatePoAndTEditor::~CSeparatePoAndTEditor() = default;

void CSeparatePoAndTEditor::CreateFields()
{
    PoAndTDC& block = GetBlock();
    const std::uint16_t mask = FieldMask();
    const int lastPoButton = Flag(kFlagFewChoices) && HasControl(kIntervalButton) ? kIntervalButton : 12606;
    m_poGroup = AddField(std::make_unique<CVXRadioField>(kFirstPoButton, lastPoButton, &m_option));
    AddNotifiedField(m_poGroup, 7);
    m_poGroup->AddClickHandler(this, &CSeparatePoAndTEditor::OnPoOption, kFirstPoButton);
    m_temperatureGroup = AddField(
        std::make_unique<CVXRadioField>(kEnteredTemperatureButton, kCalculatedTemperatureButton, &block.temperatureType));
    AddNotifiedField(m_temperatureGroup, mask);
    m_temperatureGroup->AddClickHandler(this, &CSeparatePoAndTEditor::OnPoOption, kEnteredTemperatureButton);

    const auto addQuantity = [&](int control, auto& value, int label, int units, std::uint16_t fieldMask,
                                 CVXRadioField* group, int whenButton) -> CVXField* {
        if (!HasControl(control))
            return nullptr;
        auto* field = AddField(std::make_unique<QuantityField>(control, value, label, units));
        AddNotifiedField(field, fieldMask);
        if (group && group->GetFirstId() <= whenButton && whenButton <= group->GetLastId())
            group->EnableWhenSelected(field, whenButton);
        return field;
    };
    addQuantity(11748, block.measurementInterval, 11749, 11750, 7, m_poGroup, kIntervalButton);
    addQuantity(12613, block.measureSamplePo, 12612, 12614, mask, m_poGroup, 12601);
    m_poForTemperatureField =
        addQuantity(12618, block.calculatedTemperaturePo, 12617, 12619, mask, nullptr, 0);
    addQuantity(kEnteredPoEdit, block.enteredPo, kEnteredPoLabel, kEnteredPoUnits, mask, m_poGroup, 12606);
    m_temperatureField =
        addQuantity(kTemperatureEdit, block.enteredTemperature, kTemperatureLabel, kTemperatureUnits, mask, nullptr, 0);
    if (HasControl(kPsatTableButton)) {
        AddAdsorptiveFields(7);
        if (CVXField* combo = FindField(kAdsorptiveCombo))
            m_poGroup->EnableWhenSelected(combo, 12604);
        if (CVXField* button = FindField(kPsatTableButton))
            m_poGroup->EnableWhenSelected(button, 12604);
    }
    ShowControls(*this, CombinedOnlyControls(), false);
    // The library combo chooses the gas here: there is no local adsorptive to edit.
    if (HasControl(kPsatTableButton))
        ShowControls(*this, std::array{kEditLocalGasButton}, false);
    if (!Flag(PoAndTDC::kFlagAmbientTemperature))
        ShowControls(*this, std::array{11776, 11777, 11778}, false);
}

int CSeparatePoAndTEditor::OnPoOption(zEvent*)
{
    // The user's choice: its Po type into the block; Po from the temperature takes the
    // entered temperature with it.
    if (m_built && m_option < eOptCount) {
        GetBlock().PoType = static_cast<std::uint16_t>(EPoOptionToPoType(m_option));
        if (m_option == eOptCalculateFromTemperature)
            GetBlock().temperatureType = kEnteredTemperature;
    }
    ApplyOption();
    SetModified(true);
    return 1;
}

void CSeparatePoAndTEditor::ApplyOption()
{
    if (!m_built)
        return;
    PoAndTDC& block = GetBlock();
    QWidget* window = GetWnd();
    if (window)
        window->setUpdatesEnabled(false);
    m_poGroup->Load();
    m_temperatureGroup->Load();
    // Absolute pressures take only an entered p° or one calculated from the temperature: the
    // other options are greyed and say why.
    const QString why = m_restricted ? ToQString(CStr(kSeparateOnlyEnteredText)) : QString();
    for (int id : {12600, 12601, 12602, 12603, 12604, 12607}) {
        m_poGroup->EnableButton(id, !m_restricted);
        if (QWidget* button = GetDlgItem(id))
            button->setToolTip(why);
    }
    if (CVXField* enteredPo = FindField(kEnteredPoEdit))
        for (QWidget* control : enteredPo->GetControls())
            if (control)
                control->setToolTip(m_restricted ? ToQString(CStr(kEnteredPoOfAbsoluteRunText)) : QString());
    m_poGroup->EnableButton(12605, true);
    m_poGroup->EnableButton(12606, true);
    m_temperatureGroup->EnableButton(kCalculatedTemperatureButton, m_option != eOptCalculateFromTemperature);
    m_temperatureGroup->EnableButton(kEnteredTemperatureButton, true);
    if (m_temperatureField)
        m_temperatureField->Enable(block.temperatureType == kEnteredTemperature);
    if (m_poForTemperatureField)
        ShowPoForTemperatureUnread(*this, m_poForTemperatureField);
    RequestLockMask();
    if (window) {
        window->setUpdatesEnabled(true);
        window->update();
    }
}

void CSeparatePoAndTEditor::SetRestricted(bool restricted)
{
    m_restricted = restricted;
    // The conditions turned to entered values while the page is open: so does the block, and
    // it takes back its option when they turn away from them (unless one was chosen meanwhile).
    if (!m_restricted)
        GetBlock().ForceEnteredPo(false);
    else if (!OffersEntryOnly(GetBlock().PoType))
        GetBlock().ForceEnteredPo(true);
    ShowRestriction();
}

void CSeparatePoAndTEditor::ShowRestriction()
{
    m_option = SeparateOptionOf(GetBlock().PoType);
    ApplyOption();
}

void CSeparatePoAndTEditor::UpdateCaptions()
{
    ApplyEditorTitle(*this, PoEditorTitle());
    ShowActivePoSymbol(*this, ChildControls());
}
