/*
 * Lays out one row of bound fields per elevator or heater and links them so that a row's used box
 * governs the rest of the row. Input goes from the fields into the step's array elements. The
 * set-all buttons work the other way round: OnSetAll changes the rows in the step and then reloads
 * the fields from them. Undoing on cancel is left to the base dialog.
 */
#include "scripts/gui/HardwareStepEditors.h"

#include <memory>

#include "scripts/steps/MoveElevatorStep.h"
#include "scripts/steps/SetDegasTempStep.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/choice/VXRadioField.h"
#include "ui/fields/edit/VXNumericEditField.h"

namespace {

// The elevator's actions, as its radio group orders them.
constexpr std::uint16_t kRaise = 1;
constexpr std::uint16_t kLower = 0;
constexpr std::uint16_t kStop = 2;

}  // namespace

CScrAnlMoveElevatorStepEdit::CScrAnlMoveElevatorStepEdit(QWidget* parent, CScrAnlMoveElevatorStep& step,
                                                         bool editable)
    : CScrStepDialog(parent, kTemplateId, step, editable), m_step(step)
{
    for (int i = 0; i < static_cast<int>(CScrAnlMoveElevatorStep::kElevators); ++i) {
        auto& elevator = step.elevators[static_cast<std::size_t>(i)];
        auto* used = AddField(std::make_unique<CVXCheckField>(1267 + i, &elevator.used));
        // The stored action is the index of the button, and each elevator takes three ids.
        // Elevator 2 has its used box on 1269 and its buttons on 1279 to 1281, where 1279 is lower
        // (0), 1280 raise (1) and 1281 stop (2).
        auto* action = AddField(std::make_unique<CVXRadioField>(1273 + 3 * i, 1275 + 3 * i, &elevator.action));
        if (used && action)
            used->EnableWhenChecked(action);
    }
    AddField(std::make_unique<CVXCheckField>(1291, &step.waitUntilDone));
    // One handler serves the three buttons and tells them apart by the event's id.
    for (const int id : {kRaiseAllId, kLowerAllId, kStopAllId}) {
        if (auto* button = AddField(std::make_unique<CVXButtonField>(id)))
            button->AddClickHandler(this, &CScrAnlMoveElevatorStepEdit::OnSetAll, static_cast<std::uint32_t>(id),
                                    static_cast<std::uint32_t>(id));
    }
}

int CScrAnlMoveElevatorStepEdit::OnSetAll(zEvent* event)
{
    // An id other than raise-all or lower-all counts as stop, so a further button on this handler
    // needs a case of its own.
    const std::uint16_t action = event->id == kRaiseAllId ? kRaise : event->id == kLowerAllId ? kLower : kStop;
    for (auto& elevator : m_step.elevators) {
        elevator.used = 1;
        elevator.action = action;
    }
    // Without the reload the boxes and radio groups would go on showing the rows as they were
    // before the click.
    LoadFields();
    return 1;
}

CScrAnlSetDegasTempStepEdit::CScrAnlSetDegasTempStepEdit(QWidget* parent, CScrAnlSetDegasTempStep& step,
                                                         bool editable)
    : CScrStepDialog(parent, kTemplateId, step, editable), m_step(step)
{
    for (int i = 0; i < static_cast<int>(CScrAnlSetDegasTempStep::kHeaters); ++i) {
        auto& heater = step.heaters[static_cast<std::size_t>(i)];
        // The ids of a row all move with i: heater 1 has used on 1169, on on 1181, the target on
        // 1241 and the rate on 1205.
        auto* used = AddField(std::make_unique<CVXCheckField>(1168 + i, &heater.used));
        auto* on = AddField(std::make_unique<CVXCheckField>(1180 + i, &heater.on));
        auto* target = AddField(std::make_unique<CVXNumericEditField<double>>(1240 + i, heater.target, 1228 + i, 1252 + i));
        auto* rate = AddField(std::make_unique<CVXNumericEditField<double>>(1204 + i, heater.rate, 1192 + i, 1216 + i));
        if (used && on)
            used->EnableWhenChecked(on);
        // The target and the rate go with the on box when an unused heater disables it.
        if (on && target)
            on->EnableWhenChecked(target, true);
        if (on && rate)
            on->EnableWhenChecked(rate, true);
    }
    AddField(std::make_unique<CVXCheckField>(1264, &step.waitUntilDone));
    for (const int id : {kUseAllId, kUseNoneId}) {
        if (auto* button = AddField(std::make_unique<CVXButtonField>(id)))
            button->AddClickHandler(this, &CScrAnlSetDegasTempStepEdit::OnSetAll, static_cast<std::uint32_t>(id),
                                    static_cast<std::uint32_t>(id));
    }
}

int CScrAnlSetDegasTempStepEdit::OnSetAll(zEvent* event)
{
    // Only the used marks change. The on flag, target and rate keep their values, so a heater that
    // is taken out and put back has its old settings.
    for (auto& heater : m_step.heaters)
        heater.used = event->id == kUseAllId ? 1 : 0;
    LoadFields();
    return 1;
}
