/*
 * Turns typed values into the payload bytes of the analyser's records. Each appender asks
 * AppendRecord for a payload of fixed length and fills it only when the pointer is not null; a
 * refused record shows up in the base class's overflow mark, since the appenders return nothing.
 * The payload arrives zeroed, so bytes between the values need no writing. StoreLE writes as many
 * bytes as its argument's type has, so changing a parameter's type changes the record.
 */
#include "scripts/records/Script4810.h"

#include <cstring>

#include "scripts/records/ElevatorBlock.h"
#include "scripts/records/HeaterBlock.h"
#include "scripts/records/LittleEndianBytes.h"
#include "scripts/records/ValveBlocks.h"
#include "scripts/records/WaitBlock.h"

CScrScript4810::CScrScript4810(std::uint32_t capacity)
    : CScrScriptBase(capacity)
{
}

// The first value of the shared record is fixed at 0 here; the 32 condition bytes are passed on
// unchanged.
void CScrScript4810::AddIfCondition(const std::array<std::uint8_t, 32>& condition)
{
    AddRecord32758(0, condition.data(), static_cast<std::uint16_t>(condition.size()));
}

void CScrScript4810::AddRepeatCondition(std::uint16_t firstValue, std::uint16_t kind,
                                        const std::array<std::uint8_t, 16>& condition)
{
    AddRecord32757(firstValue, kind, condition.data(), static_cast<std::uint16_t>(condition.size()));
}

// The four wait records share one layout and differ only in their opcode.
void CScrScript4810::AddWait(std::int32_t opcode, const SScrWaitBlock& wait)
{
    if (std::uint8_t* payload = AppendRecord(opcode, SScrWaitBlock::kSize))
        wait.Encode(payload);
}

// The value takes byte 0 and the other seven bytes stay zero, which keeps the payload at 8 bytes.
void CScrScript4810::AddOneByte(std::int32_t opcode, std::uint8_t value)
{
    if (std::uint8_t* payload = AppendRecord(opcode, 8))
        payload[0] = value;
}

void CScrScript4810::AddRecord0(std::uint32_t timeMs)
{
    if (std::uint8_t* payload = AppendRecord(kWaitTime, 8))
        StoreLE(payload, timeMs);
}

void CScrScript4810::AddRecord1(std::uint8_t byte, std::uint16_t runningNumber)
{
    if (std::uint8_t* payload = AppendRecord(kWaitOperator, 16)) {
        payload[0] = byte;
        // The number starts at byte 8 although the value before it fills one byte. The larger
        // records below also place each value at a multiple of 8.
        StoreLE(payload + 8, runningNumber);
    }
}

void CScrScript4810::AddRecord2(const SScrWaitBlock& wait) { AddWait(kWaitPressure, wait); }
void CScrScript4810::AddRecord3(const SScrWaitBlock& wait) { AddWait(kWaitPressureStable, wait); }
void CScrScript4810::AddRecord4(const SScrWaitBlock& wait) { AddWait(kWaitTemperature, wait); }
void CScrScript4810::AddRecord5(const SScrWaitBlock& wait) { AddWait(kWaitTemperatureStable, wait); }

// Layout: on at byte 0, direction at 8 and 9, target from 16 to 23.
void CScrScript4810::AddRecord6(std::uint8_t on, std::uint16_t direction, double target)
{
    if (std::uint8_t* payload = AppendRecord(kManualServo, 24)) {
        payload[0] = on;
        StoreLE(payload + 8, direction);
        StoreLE(payload + 16, target);
    }
}

// Begins like record 6 and goes on with the rate at byte 24, the time at 32 and the check box at
// 40, so the length is 48 and not 24.
void CScrScript4810::AddRecord7(std::uint8_t on, std::uint16_t direction, double target, double maximumRate,
                                std::uint32_t timeMs, std::uint8_t checkBox)
{
    if (std::uint8_t* payload = AppendRecord(kServo, 48)) {
        payload[0] = on;
        StoreLE(payload + 8, direction);
        StoreLE(payload + 16, target);
        StoreLE(payload + 24, maximumRate);
        StoreLE(payload + 32, timeMs);
        payload[40] = checkBox;
    }
}

void CScrScript4810::AddRecord8(std::uint8_t on, double target)
{
    if (std::uint8_t* payload = AppendRecord(kManualDegasServo, 16)) {
        payload[0] = on;
        StoreLE(payload + 8, target);
    }
}

// Unlike record 7 this one has no direction, so target, rate and time each sit 8 bytes earlier.
void CScrScript4810::AddRecord9(std::uint8_t on, double target, double maximumRate, std::uint32_t timeMs)
{
    if (std::uint8_t* payload = AppendRecord(kDegasServo, 32)) {
        payload[0] = on;
        StoreLE(payload + 8, target);
        StoreLE(payload + 16, maximumRate);
        StoreLE(payload + 24, timeMs);
    }
}

void CScrScript4810::AddRecord11(std::uint8_t automatic) { AddOneByte(kSelectValve, automatic); }

// The block writes its own bytes; its kSize must match the length CScr4810Types::PayloadLength
// gives for the opcode, here 48.
void CScrScript4810::AddRecord12(const SScrDegasValveBlock& block)
{
    if (std::uint8_t* payload = AppendRecord(kSetDegasValves, SScrDegasValveBlock::kSize))
        block.Encode(payload);
}

void CScrScript4810::AddRecord13(const SScrHeaterBlock& block)
{
    if (std::uint8_t* payload = AppendRecord(kSetHeaters, SScrHeaterBlock::kSize))
        block.Encode(payload);
}

// The target is written as given. SScrHeaterBlock::WireTarget is not applied here, in contrast to
// SScrHeaterBlock::SetHeater, so the caller must pass the value in the form to be sent.
void CScrScript4810::AddRecord14(std::uint8_t heater, std::uint8_t on, double target, double rate)
{
    if (std::uint8_t* payload = AppendRecord(kSetHeater, 32)) {
        payload[0] = heater;
        payload[8] = on;
        StoreLE(payload + 16, target);
        StoreLE(payload + 24, rate);
    }
}

void CScrScript4810::AddRecord15(const SScrElevatorBlock& block)
{
    if (std::uint8_t* payload = AppendRecord(kMoveElevators, SScrElevatorBlock::kSize))
        block.Encode(payload);
}

void CScrScript4810::AddRecord16(std::uint8_t elevator) { AddOneByte(kRaiseElevator, elevator); }
void CScrScript4810::AddRecord17(std::uint8_t elevator) { AddOneByte(kLowerElevator, elevator); }
void CScrScript4810::AddRecord18(std::uint8_t elevator) { AddOneByte(kStopElevator, elevator); }

// The array's size equals the payload length, so the copy fills the payload exactly.
void CScrScript4810::AddRecord19(const std::array<std::uint8_t, 24>& block)
{
    if (std::uint8_t* payload = AppendRecord(kZeroCalibration, 24))
        std::memcpy(payload, block.data(), block.size());
}

// The record is a bare header, so there is no payload to fill and the returned pointer is not
// needed.
void CScrScript4810::AddRecord20() { AppendRecord(kDegasZeroCalibration, 0); }

// The gas takes the first 8 bytes and the 24 block bytes follow, which makes 32.
void CScrScript4810::AddRecord21(std::uint8_t gas, const std::array<std::uint8_t, 24>& block)
{
    if (std::uint8_t* payload = AppendRecord(kMatchCalibration, 32)) {
        payload[0] = gas;
        std::memcpy(payload + 8, block.data(), block.size());
    }
}

void CScrScript4810::AddRecord22(std::uint8_t gas) { AddOneByte(kServoCalibration, gas); }

void CScrScript4810::AddRecord23() { AppendRecord(kDegasServoCalibration, 0); }

// The count fills bytes 0 and 1, the gas byte 8, and the two doubles start at 16 and 24.
void CScrScript4810::AddRecord24(std::uint16_t count, std::uint8_t gas, double first, double second)
{
    if (std::uint8_t* payload = AppendRecord(kVolumeCalibration, 32)) {
        StoreLE(payload, count);
        payload[8] = gas;
        StoreLE(payload + 16, first);
        StoreLE(payload + 24, second);
    }
}
