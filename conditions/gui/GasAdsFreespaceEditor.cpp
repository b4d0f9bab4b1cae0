/*
 * Builds the page for the free-space values, with the model's flags picking the template and the
 * template's controls deciding which fields are made. The choice of type governs the page:
 * measuring, preset and entered values are each opened by their own radio button. The type field
 * must therefore exist before the other fields are added, since they hook onto it. The lock state
 * is requested last, when the fields are registered and set up.
 */
#include "conditions/gui/GasAdsFreespaceEditor.h"

#include <QLabel>
#include <cmath>
#include <memory>

#include "conditions/freespace/GasAdsFreespace.h"
#include "conditions/gui/BareNumberField.h"
#include "conditions/gui/ConditionPageConstants.h"
#include "conditions/gui/ConditionPageFields.h"
#include "core/gui/QtText.h"
#include "resources/ResourceModule.h"
#include "storage/options/SubsetOptions.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/choice/VXRadioField.h"
#include "ui/fields/edit/VXNumericEditField.h"

namespace {

constexpr std::int32_t kFlagOffsetOnly = CGasAdsFreespace::kFlagColdOffsetOnly;
constexpr std::int32_t kFlagPreset = CGasAdsFreespace::kFlagPresetValues;
constexpr std::int32_t kFlagWording = CGasAdsFreespace::kFlagFreeSpaceWording;

constexpr int kMeasuredButton = 11521;
constexpr int kPresetButton = 11522;
constexpr int kEnteredButton = 11523;

}  // namespace

// The offset flag wins when both flags are set. The method is static because its result is needed
// for the base class, before the page has any members.
unsigned int CGasAdsFreespaceEditor::TemplateFor(const CSubsetOptions& flags)
{
    if (flags.GetFlag(kFlagOffsetOnly))
        return kOffsetTemplate;
    return flags.GetFlag(kFlagPreset) ? kPresetTemplate : kPlainTemplate;
}

CGasAdsFreespaceEditor::CGasAdsFreespaceEditor(CGasAdsFreespace& block, const CSubsetOptions& flags,
                                               CVXViewFrame* frame, Hub* hub, const CFileSpec& file)
    : CVXIEditor(TemplateFor(flags), frame, &block, hub, file), m_block(block)
{
    // An offset model's cold value is a small correction: a larger one is from another model.
    if (flags.GetFlag(kFlagOffsetOnly) && std::fabs(block.ColdFreeSpace.GetValue()) > kOffsetLimit)
        block.ColdFreeSpace.SetRawValue(0.0);
    // 7 is 4 + 2 + 1 and 5 leaves out the 2, so on models with the narrow lock the fields do not
    // react to that bit. It has to be set before the first field is registered.
    m_updateMask = flags.GetFlag(kFlagNarrowLock) ? 5 : 7;

    // The row of type buttons varies in length with the template; without the last button the
    // radio field ends at the fifth type.
    const int lastButton = HasControl(kLastTypeButton) ? kLastTypeButton : kFiveTypesLastButton;
    m_types = AddField(std::make_unique<CVXRadioField>(kFirstTypeButton, lastButton, &block.FreeSpaceType));
    // The type follows the lock with the values it enables: a greyed page takes no other type.
    AddNotifiedField(m_types, m_updateMask);
    SetCurrentField(m_types);
    AddTypeFields(flags);
    AddMeasuringFields();
    AddPresetFields();
    InitFields();

    if (flags.GetFlag(kFlagWording)) {
        // The cast gives null when the control is absent or not a label, so such a layout keeps
        // its own wording.
        if (auto* label = qobject_cast<QLabel*>(GetDlgItem(11530)))
            label->setText(ToQString(CStr(8189u)));
        if (auto* label = qobject_cast<QLabel*>(GetDlgItem(11533)))
            label->setText(ToQString(CStr(8190u)));
    }
    RequestLockMask();
}

CGasAdsFreespaceEditor::~CGasAdsFreespaceEditor() = default;

bool CGasAdsFreespaceEditor::HasControl(int controlId) const
{
    const res::DialogTemplate* form = res::FindDialog(static_cast<unsigned int>(GetTemplateId()));
    return form != nullptr && form->FindControl(controlId) != nullptr;
}

// Hands the field to the page and ties it to the lock; unlike a plain AddField, the field then
// greys with the page.
template <class Field>
Field* CGasAdsFreespaceEditor::AddRegistered(Field* field)
{
    Field* added = AddField(std::unique_ptr<Field>(field));
    if (added)
        AddNotifiedField(added, m_updateMask);
    return added;
}

void CGasAdsFreespaceEditor::AddTypeFields(const CSubsetOptions& flags)
{
    if (HasControl(11531)) {
        auto* warm = AddRegistered(new QuantityField(11531, m_block.WarmFreeSpace, 11530, 11532));
        m_types->EnableWhenSelected(warm, kEnteredButton);
    }
    if (!HasControl(11534))
        return;
    // Held by the base type because the two layouts use different field classes; both are open
    // only for the entered type.
    CVXField* cold = nullptr;
    if (flags.GetFlag(kFlagOffsetOnly))
        cold = AddRegistered(
            new CBareNumberField(11534, m_block.ColdFreeSpace, 8, 4, -kOffsetLimit, kOffsetLimit, 11535));
    else
        cold = AddRegistered(new QuantityField(11534, m_block.ColdFreeSpace, 11533, 11535));
    m_types->EnableWhenSelected(cold, kEnteredButton);
}

void CGasAdsFreespaceEditor::AddMeasuringFields()
{
    if (HasControl(11536)) {
        auto* measure = AddRegistered(new CVXCheckField(11536, &m_block.MeasureSwitch));
        m_types->EnableWhenSelected(measure, kMeasuredButton);
        // Made on the strength of control 11536 alone: a template with the check box must carry
        // the evacuation controls too.
        auto* evacuation = AddRegistered(new QuantityField(11540, m_block.EvacuationTime, 11537, 11545));
        m_types->EnableWhenSelected(evacuation, kMeasuredButton);
    }
    // Two conditions follow one another here: the measured type opens the check box, and the
    // ticked box opens the duration. With any other type the box is greyed and the duration with
    // it, even if the box is ticked.
    if (HasControl(11541)) {
        auto* outgas = AddRegistered(new CVXCheckField(11541, &m_block.OutgasSwitch));
        m_types->EnableWhenSelected(outgas, kMeasuredButton);
        // Follows its check box only; a disabled box takes it along.
        auto* duration = AddField(std::make_unique<QuantityField>(11543, m_block.OutgasDuration, 11542, 11544));
        outgas->EnableWhenChecked(duration, true);
    }
}

// A run measured with preset values is handed the preset pair (CGasAdsFreespace::GetWarmFreeSpace):
// every layout with that type shows the pair where the user types it, beside the type.
void CGasAdsFreespaceEditor::AddPresetFields()
{
    // Each entry names the control, its label, its units text and the block's value behind it;
    // another preset value needs only another entry.
    const struct {
        int control, label, units;
        TFormattedNumeric<double>* value;
    } presets[] = {
        {12517, 12516, 12518, &m_block.PresetEvacuationTime},
        {12520, 12519, 12521, &m_block.PresetWarmFreeSpace},
        {12523, 12522, 12524, &m_block.PresetColdFreeSpace},
    };
    for (const auto& preset : presets) {
        // Skips just this value, so a template lacking one of the controls still gets the others.
        if (!HasControl(preset.control))
            continue;
        auto* field = AddRegistered(new QuantityField(preset.control, *preset.value, preset.label, preset.units));
        m_types->EnableWhenSelected(field, kPresetButton);
    }
}
