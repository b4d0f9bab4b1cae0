#pragma once
// CWaitStepEditor: the wait step's dialog (template 30056). The wait type's buttons
// enable only the fields of the chosen type; the rate's unit follows the sensor; this
// build's analyser without degas side (option flag 17) hides the degas sensors.

#include <memory>
#include <vector>

#include "scripts/gui/StepDialog.h"
#include "scripts/steps/WaitStep.h"
#include "ui/fields/choice/EnableIf.h"

class CVXRadioField;

// Enabled while the wait type is one of the listed ones, disabled otherwise (also for an
// empty list).
struct CScrAnlWaitStep::SEnableCond : NVXActionField::SEnableIf {
    SEnableCond(std::vector<std::uint16_t> types, const std::uint16_t* waitType)
        : types(std::move(types)), waitType(waitType) {}
    int Evaluate() override;

    std::vector<std::uint16_t> types;
    const std::uint16_t* waitType;
};

class CWaitStepEditor : public CScrStepDialog {
public:
    static constexpr unsigned int kTemplateId = 30056;
    static constexpr int kFirstTypeId = 1300;
    static constexpr int kFirstSensorId = 1343;
    static constexpr int kRateUnitId = 1329;

    CWaitStepEditor(QWidget* parent, CScrAnlWaitStep& step, bool editable);
    ~CWaitStepEditor() override;

    bool InitFields() override;

private:
    // Enables the field while the wait type is one of the types.
    void EnableForTypes(CVXField* field, std::vector<std::uint16_t> types);
    int OnSensorChanged(zEvent* event);
    void ShowRateUnit();

    CScrAnlWaitStep& m_step;
    CVXRadioField* m_type = nullptr;
    CVXRadioField* m_sensor = nullptr;
    std::vector<std::shared_ptr<NVXActionField::SEnableIf>> m_conditions;
};
