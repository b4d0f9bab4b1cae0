#pragma once
// The analyser's record vocabulary: its 25 record types besides the shared
// control records, their payload lengths and the counts of its devices.

#include <cstdint>

class CScr4810Types {
public:
    enum ERecord : std::int32_t {
        kWaitTime = 0,
        kWaitOperator = 1,
        kWaitPressure = 2,
        kWaitPressureStable = 3,
        kWaitTemperature = 4,
        kWaitTemperatureStable = 5,
        kManualServo = 6,
        kServo = 7,
        kManualDegasServo = 8,
        kDegasServo = 9,
        kSetValves = 10,
        kSelectValve = 11,
        kSetDegasValves = 12,
        kSetHeaters = 13,
        kSetHeater = 14,
        kMoveElevators = 15,
        kRaiseElevator = 16,
        kLowerElevator = 17,
        kStopElevator = 18,
        kZeroCalibration = 19,
        kDegasZeroCalibration = 20,
        kMatchCalibration = 21,
        kServoCalibration = 22,
        kDegasServoCalibration = 23,
        kVolumeCalibration = 24,
    };
    static constexpr std::int32_t kRecordTypeCount = 25;

    static constexpr int kAnalyserValves = 25;  // valves 0..24; 25 ends a valve list
    static constexpr int kDegasValves = 15;     // valves 0..14; 15 ends a valve list
    static constexpr int kHeaters = 12;
    static constexpr int kElevators = 6;
    static constexpr int kPressureSensors = 6;

    // The payload length of an analyser record, or -1 for an opcode that is not one.
    static constexpr std::int32_t PayloadLength(std::int32_t opcode)
    {
        constexpr std::int32_t lengths[kRecordTypeCount] = {
            8, 16, 16, 16, 16, 16, 24, 48, 16, 32, 104, 8, 48, 296, 32, 24, 8, 8, 8, 24, 0, 32, 8, 0, 32,
        };
        return opcode >= 0 && opcode < kRecordTypeCount ? lengths[opcode] : -1;
    }

protected:
    ~CScr4810Types() = default;
};
