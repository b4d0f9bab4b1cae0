/*
 * Connects the controls of the wait step's dialog to the members of the step and makes the wait
 * type decide which of them are usable. The constructor creates the type's radio field first, then
 * the value fields, each tied either to one type button or to a condition over several types.
 * InitFields sets the rate's unit and hides the degas controls, and a click on a sensor refreshes
 * the unit. The fields and conditions point into the step, so it must outlive the dialog.
 */
#include "scripts/gui/WaitStepEditor.h"

#include "core/options/OptionFlags.h"
#include "scripts/steps/WaitStep.h"
#include "ui/fields/choice/VXRadioField.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/fields/edit/VXStaticField.h"
#include "ui/fields/edit/VXTextEditField.h"

namespace {

using WaitStep = CScrAnlWaitStep;
constexpr int kTimeWidth = 8;
constexpr int kTimeDecimals = 2;
constexpr int kOperatorPromptLength = 64;
// The degas side's sensors and their label.
constexpr int kDegasSensorIds[] = {1346, 1347};
// Must stay equal to the id of one of the static fields made in the constructor, because
// InitFields hides the label through it.
constexpr int kDegasSensorLabel = 15171;

// Serves the seconds field as well. It sets only width and decimals and converts nothing, so the
// unit is that of the bound member.
std::unique_ptr<CVXNumericEditField<double>> Minutes(int controlId, double* member)
{
    return std::make_unique<CVXNumericEditField<double>>(controlId, member, kTimeWidth, kTimeDecimals);
}

}  // namespace

int CScrAnlWaitStep::SEnableCond::Evaluate()
{
    // The type is read through the pointer at each call, so the answer follows the current choice.
    // A null pointer matches nothing and disables the field.
    for (const std::uint16_t type : types)
        if (waitType != nullptr && *waitType == type)
            return kEnable;
    return kDisable;
}

CWaitStepEditor::CWaitStepEditor(QWidget* parent, CScrAnlWaitStep& step, bool editable)
    : CScrStepDialog(parent, kTemplateId, step, editable), m_step(step)
{
    // Created before the other fields because both ways of enabling them go through m_type. The
    // group covers the eleven ids 1300 to 1310.
    m_type = AddField(std::make_unique<CVXRadioField>(kFirstTypeId, kFirstTypeId + 10, &step.waitType));
    // For a field that belongs to exactly one type. The button's id is the first id plus the type,
    // so the enum values must follow the order of the buttons: type 4 belongs to button 1304.
    const auto whenType = [this](CVXField* field, WaitStep::EWaitType type) {
        if (field)
            m_type->EnableWhenSelected(field, kFirstTypeId + type);
    };
    whenType(AddField(Minutes(1320, &step.minutes)), WaitStep::kMinutes);
    whenType(AddField(Minutes(1321, &step.seconds)), WaitStep::kSeconds);
    whenType(AddField(std::make_unique<CVXTextEditField>(1322, &step.prompt, kOperatorPromptLength)), WaitStep::kOperator);
    whenType(AddField(std::make_unique<CVXNumericEditField<double>>(1323, step.pressureLimit)), WaitStep::kPressure);
    whenType(AddField(std::make_unique<CVXNumericEditField<double>>(1324, step.secondPressureLimit)),
             WaitStep::kPressureTimeout);
    whenType(AddField(Minutes(1325, &step.pressureTimeout)), WaitStep::kPressureTimeout);
    whenType(AddField(Minutes(1326, &step.pressureRateTimeout)), WaitStep::kPressureStableTimeout);
    EnableForTypes(AddField(std::make_unique<CVXNumericEditField<double>>(1328, step.pressureRateLimit, 1327)),
                   {WaitStep::kPressureStable, WaitStep::kPressureStableTimeout});
    whenType(AddField(std::make_unique<CVXNumericEditField<double>>(1330, step.heaterTarget, 1334, 1332)),
             WaitStep::kHeater);
    whenType(AddField(std::make_unique<CVXNumericEditField<double>>(1331, step.secondHeaterTarget, 1335, 1333)),
             WaitStep::kHeaterTimeout);
    whenType(AddField(Minutes(1336, &step.temperatureTimeout)), WaitStep::kHeaterTimeout);
    whenType(AddField(Minutes(1337, &step.temperatureRateTimeout)), WaitStep::kHeaterStableTimeout);
    EnableForTypes(AddField(std::make_unique<CVXNumericEditField<double>>(1341, step.temperatureRateLimit, 1340, 1342)),
                   {WaitStep::kHeaterStable, WaitStep::kHeaterStableTimeout});
    // Heaters count from 1 to 12 here, whereas SScrHeaterBlock::SetHeater takes an index from 0 to
    // 11.
    auto heater = std::make_unique<CVXNumericEditField<std::uint16_t>>(1339, &step.heater, 2, 0, 1338);
    heater->SetRange(1, 12);
    EnableForTypes(AddField(std::move(heater)),
                   {WaitStep::kHeater, WaitStep::kHeaterTimeout, WaitStep::kHeaterStable, WaitStep::kHeaterStableTimeout});
    whenType(AddField(std::make_unique<CVXRadioField>(1349, 1350, &step.direction3)), WaitStep::kPressure);
    whenType(AddField(std::make_unique<CVXRadioField>(1351, 1352, &step.direction4)), WaitStep::kPressureTimeout);
    // Six buttons, 1343 to 1348, one for each sensor number from 0 to 5.
    m_sensor = AddField(std::make_unique<CVXRadioField>(kFirstSensorId, kFirstSensorId + 5, &step.sensor));
    const std::vector<std::uint16_t> pressureTypes = {WaitStep::kPressure, WaitStep::kPressureTimeout,
                                                      WaitStep::kPressureStable, WaitStep::kPressureStableTimeout};
    EnableForTypes(m_sensor, pressureTypes);
    EnableForTypes(AddField(std::make_unique<CVXStaticField>(15171)), pressureTypes);
    EnableForTypes(AddField(std::make_unique<CVXStaticField>(15172)), pressureTypes);
    AddField(std::make_unique<CVXStaticField>(kRateUnitId));
    if (m_sensor)
        m_sensor->AddClickHandler(this, &CWaitStepEditor::OnSensorChanged, kFirstSensorId, kFirstSensorId);
}

CWaitStepEditor::~CWaitStepEditor() = default;

// For a field shared by several types, where a single button cannot be the switch. The condition
// is also kept in m_conditions, so it lives at least as long as that list. A null field gets no
// condition.
void CWaitStepEditor::EnableForTypes(CVXField* field, std::vector<std::uint16_t> types)
{
    if (field == nullptr)
        return;
    auto condition = std::make_shared<CScrAnlWaitStep::SEnableCond>(std::move(types), &m_step.waitType);
    m_conditions.push_back(condition);
    m_type->AddEnableIf(field, condition);
}

bool CWaitStepEditor::InitFields()
{
    // The base class's set-up runs first, so the unit and the hidden controls below have the last
    // word.
    const bool result = CScrStepDialog::InitFields();
    ShowRateUnit();
    if (IsOptionSet(kNoDegasSideOption)) {
        // Buttons 1346 and 1347 are sensors 3 and 4, counted from 1343. They are hidden, not
        // removed, so the numbering stays: button 1348 is still sensor 5.
        ShowField(kDegasSensorLabel, false);
        for (const int id : kDegasSensorIds)
            m_sensor->ShowButton(id, false);
    }
    return result;
}

// The unit is taken from the step and not from the event, so the new choice must already be stored
// when this runs.
int CWaitStepEditor::OnSensorChanged(zEvent*)
{
    ShowRateUnit();
    return 0;
}

void CWaitStepEditor::ShowRateUnit()
{
    // Sensors 2 and 4 read in micrometres of mercury.
    const bool micro = m_step.sensor == 2 || m_step.sensor == 4;
    // kSensors in PressureSensors.cpp holds the same split of units, so a change to one needs the
    // other.
    if (CVXField* unit = FindField(kRateUnitId))
        unit->SetText(CStr(micro ? L"µmHg/min" : L"mmHg/min"));
}
