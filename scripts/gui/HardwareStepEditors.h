#pragma once
// The dialogs of the move-elevator step (template 30055) and of the degas temperature
// step (template 30054), each with buttons that set all elevators or heaters at once.

#include "scripts/gui/StepDialog.h"

class CScrAnlMoveElevatorStep;
class CScrAnlSetDegasTempStep;

class CScrAnlMoveElevatorStepEdit : public CScrStepDialog {
public:
    static constexpr unsigned int kTemplateId = 30055;
    static constexpr int kRaiseAllId = 1292;
    static constexpr int kLowerAllId = 1293;
    static constexpr int kStopAllId = 1294;

    CScrAnlMoveElevatorStepEdit(QWidget* parent, CScrAnlMoveElevatorStep& step, bool editable);

private:
    int OnSetAll(zEvent* event);

    CScrAnlMoveElevatorStep& m_step;
};

class CScrAnlSetDegasTempStepEdit : public CScrStepDialog {
public:
    static constexpr unsigned int kTemplateId = 30054;
    static constexpr int kUseAllId = 1265;
    static constexpr int kUseNoneId = 1266;

    CScrAnlSetDegasTempStepEdit(QWidget* parent, CScrAnlSetDegasTempStep& step, bool editable);

private:
    int OnSetAll(zEvent* event);

    CScrAnlSetDegasTempStep& m_step;
};
