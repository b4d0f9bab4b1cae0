/*
 * Makes the fields of a servo step follow its off/on switch. Input fields are linked to the
 * switch's on button, while the labels have no such link and are set by ShowLabelState, once after
 * initialisation and again on a click. The base constructor creates the switch, and only then can
 * a derived constructor call AddServoFields, which links to it.
 */
#include "scripts/gui/ServoStepEditors.h"

#include <memory>

#include "scripts/steps/ServoSteps.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/choice/VXRadioField.h"
#include "ui/fields/edit/VXNumericEditField.h"

namespace {

constexpr int kTargetId = 1205;
constexpr int kTargetLabel = 1204;
constexpr int kTargetUnit = 1206;
constexpr int kRateId = 15150;
constexpr int kRateLabel = 15151;
constexpr int kTimeLabel = 15154;
constexpr int kTimeUnit = 15155;
constexpr int kCheckBoxId = 15156;
// The labels that follow the switch.
constexpr int kSwitchedLabels[] = {kTargetUnit, 15152, kTimeLabel, kTimeUnit};
constexpr double kLongestMinutes = 99999.99;

}  // namespace

CScrServoEditorBase::CScrServoEditorBase(QWidget* parent, unsigned int templateId, CDataContainer& step,
                                         bool editable, std::uint16_t& servoOn)
    : CScrStepDialog(parent, templateId, step, editable), m_servoOn(servoOn)
{
    m_switch = AddField(std::make_unique<CVXRadioField>(kSwitchOffId, kSwitchOnId, &servoOn));
    if (m_switch)
        m_switch->AddClickHandler(this, &CScrServoEditorBase::OnSwitch, kSwitchOffId, kSwitchOffId);
}

// Takes any step type with target, maximumRate and minutes, so the two step classes need no common
// base for them. The body is in this source file, so the dialogs that call it are implemented here
// too.
template <class Step>
void CScrServoEditorBase::AddServoFields(Step& step)
{
    const auto withSwitch = [this](CVXField* field) {
        if (field)
            m_switch->EnableWhenSelected(field, kSwitchOnId);
    };
    withSwitch(AddField(std::make_unique<CVXNumericEditField<double>>(kTargetId, step.target, kTargetLabel, kTargetUnit)));
    withSwitch(AddField(std::make_unique<CVXNumericEditField<double>>(kRateId, step.maximumRate, kRateLabel)));
    auto time = std::make_unique<CVXNumericEditField<double>>(kTimeId, &step.minutes, 8, 2);
    // The limit 99999.99 fills the width of 8, counting the point.
    time->SetRange(0.0, kLongestMinutes);
    withSwitch(AddField(std::move(time)));
}

bool CScrServoEditorBase::InitFields()
{
    const bool result = CScrStepDialog::InitFields();
    // Gives the labels their state for the flag the step already holds, before any click.
    ShowLabelState();
    return result;
}

int CScrServoEditorBase::OnSwitch(zEvent*)
{
    ShowLabelState();
    return 0;
}

void CScrServoEditorBase::ShowLabelState()
{
    // Works from the step's flag and not from the button on screen, so the choice must have
    // reached servoOn before this runs.
    const bool on = m_servoOn != 0;
    for (const int id : kSwitchedLabels)
        EnableField(id, on);
    // The degas dialog adds no such box and leaves the mark false.
    if (m_hasCheckBox)
        EnableField(kCheckBoxId, on);
}

CScrAnlAnalysisSetServoStepEditor::CScrAnlAnalysisSetServoStepEditor(QWidget* parent,
                                                                     CScrAnlAnalysisSetServoStep& step, bool editable)
    : CScrServoEditorBase(parent, kTemplateId, step, editable, step.servoOn)
{
    // Linked here and not in AddServoFields, because only this dialog has a direction.
    if (auto* direction = AddField(std::make_unique<CVXRadioField>(1202, 1203, &step.direction)))
        m_switch->EnableWhenSelected(direction, kSwitchOnId);
    AddServoFields(step);
    AddField(std::make_unique<CVXCheckField>(kCheckBoxId, &step.checkBox));
    // Set before InitFields runs, so the box has the right state from the start.
    m_hasCheckBox = true;
}

CScrAnlDegasSetServoStepEditor::CScrAnlDegasSetServoStepEditor(QWidget* parent, CScrAnlDegasSetServoStep& step,
                                                               bool editable)
    : CScrServoEditorBase(parent, kTemplateId, step, editable, step.servoOn)
{
    AddServoFields(step);
}
