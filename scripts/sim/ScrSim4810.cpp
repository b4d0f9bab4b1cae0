#include "scripts/sim/ScrSim4810.h"

void CScrSim4810::Execute(void* c, std::int32_t opcode, std::uint32_t length, const std::uint8_t* p) {
    const std::int32_t needed = PayloadLength(opcode);
    // The handlers read their fields through the pointers: a payload that does not hold
    // the last of them is not run.
    if (needed < 0 || length < static_cast<std::uint32_t>(needed) || (needed != 0 && p == nullptr)) return;
    switch (opcode) {
    case kWaitTime: ExecWaitTime(c, p); break;
    case kWaitOperator: ExecWaitOperator(c, p, p + 8); break;
    case kWaitPressure: ExecWaitPressure(c, p); break;
    case kWaitPressureStable: ExecWaitPressureStable(c, p); break;
    case kWaitTemperature: ExecWaitTemperature(c, p); break;
    case kWaitTemperatureStable: ExecWaitTemperatureStable(c, p); break;
    case kManualServo: ExecManualServo(c, p, p + 8, p + 16); break;
    case kServo: ExecServo(c, p, p + 8, p + 16, p + 24, p + 32, p + 40); break;
    case kManualDegasServo: ExecManualDegasServo(c, p, p + 8); break;
    case kDegasServo: ExecDegasServo(c, p, p + 8, p + 16, p + 24); break;
    case kSetValves: ExecSetValves(c, p); break;
    case kSelectValve: ExecSelectValve(c, p); break;
    case kSetDegasValves: ExecSetDegasValves(c, p); break;
    case kSetHeaters: ExecSetHeaters(c, p); break;
    case kSetHeater: ExecSetHeater(c, p, p + 8, p + 16, p + 24); break;
    case kMoveElevators: ExecMoveElevators(c, p); break;
    case kRaiseElevator: ExecRaiseElevator(c, p); break;
    case kLowerElevator: ExecLowerElevator(c, p); break;
    case kStopElevator: ExecStopElevator(c, p); break;
    case kZeroCalibration: ExecZeroCalibration(c, p); break;
    case kDegasZeroCalibration: ExecDegasZeroCalibration(c); break;
    case kMatchCalibration: ExecMatchCalibration(c, p, p + 8); break;
    case kServoCalibration: ExecServoCalibration(c, p); break;
    case kDegasServoCalibration: ExecDegasServoCalibration(c); break;
    case kVolumeCalibration: ExecVolumeCalibration(c, p, p + 8, p + 16, p + 24); break;
    default: break;
    }
}
