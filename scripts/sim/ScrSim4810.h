#pragma once
// The analyser's record interpreter: turns one record into a call of its opcode's handler
// with pointers to the payload's fields. The simulated analyser implements the handlers.

#include <cstdint>

#include "scripts/records/Script4810Types.h"
#include "scripts/sim/ScrStepSim.h"

class CScrSim4810 : public CScrStepSim, public CScr4810Types {
public:
    using P = const std::uint8_t*;

    // Opcodes 0 to 24 call their handler; anything else, and a payload too short for the
    // handler's fields, does nothing.
    void Execute(void* context, std::int32_t opcode, std::uint32_t length, const std::uint8_t* payload) override;

    virtual void ExecWaitTime(void* context, P time) = 0;
    virtual void ExecWaitOperator(void* context, P byte, P number) = 0;
    virtual void ExecWaitPressure(void* context, P wait) = 0;
    virtual void ExecWaitPressureStable(void* context, P wait) = 0;
    virtual void ExecWaitTemperature(void* context, P wait) = 0;
    virtual void ExecWaitTemperatureStable(void* context, P wait) = 0;
    virtual void ExecManualServo(void* context, P on, P direction, P target) = 0;
    virtual void ExecServo(void* context, P on, P direction, P target, P rate, P f4, P f5) = 0;
    virtual void ExecManualDegasServo(void* context, P on, P target) = 0;
    virtual void ExecDegasServo(void* context, P on, P target, P rate, P time) = 0;
    virtual void ExecSetValves(void* context, P block) = 0;
    virtual void ExecSelectValve(void* context, P automatic) = 0;
    virtual void ExecSetDegasValves(void* context, P block) = 0;
    virtual void ExecSetHeaters(void* context, P block) = 0;
    virtual void ExecSetHeater(void* context, P heater, P on, P target, P rate) = 0;
    virtual void ExecMoveElevators(void* context, P block) = 0;
    virtual void ExecRaiseElevator(void* context, P elevator) = 0;
    virtual void ExecLowerElevator(void* context, P elevator) = 0;
    virtual void ExecStopElevator(void* context, P elevator) = 0;
    virtual void ExecZeroCalibration(void* context, P block) = 0;
    virtual void ExecDegasZeroCalibration(void* context) = 0;
    virtual void ExecMatchCalibration(void* context, P gas, P block) = 0;
    virtual void ExecServoCalibration(void* context, P gas) = 0;
    virtual void ExecDegasServoCalibration(void* context) = 0;
    virtual void ExecVolumeCalibration(void* context, P count, P gas, P first, P second) = 0;
};
