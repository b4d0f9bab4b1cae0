#pragma once
// The dialogs of the two servo steps: the analysis servo (template 30051) and the degas
// servo (template 30050). The servo switch enables the target, the rate and the time,
// and the labels that belong to them.

#include "scripts/gui/StepDialog.h"

class CScrAnlAnalysisSetServoStep;
class CScrAnlDegasSetServoStep;
class CVXRadioField;

class CScrServoEditorBase : public CScrStepDialog {
public:
    static constexpr int kSwitchOffId = 1200;
    static constexpr int kSwitchOnId = 1201;
    static constexpr int kTimeId = 15153;

    bool InitFields() override;

protected:
    CScrServoEditorBase(QWidget* parent, unsigned int templateId, CDataContainer& step, bool editable,
                        std::uint16_t& servoOn);
    // The target, the rate and the time, enabled with the switch's second button.
    template <class Step>
    void AddServoFields(Step& step);
    int OnSwitch(zEvent* event);
    void ShowLabelState();

    std::uint16_t& m_servoOn;
    CVXRadioField* m_switch = nullptr;
    bool m_hasCheckBox = false;
};

class CScrAnlAnalysisSetServoStepEditor : public CScrServoEditorBase {
public:
    static constexpr unsigned int kTemplateId = 30051;
    CScrAnlAnalysisSetServoStepEditor(QWidget* parent, CScrAnlAnalysisSetServoStep& step, bool editable);
};

class CScrAnlDegasSetServoStepEditor : public CScrServoEditorBase {
public:
    static constexpr unsigned int kTemplateId = 30050;
    CScrAnlDegasSetServoStepEditor(QWidget* parent, CScrAnlDegasSetServoStep& step, bool editable);
};
