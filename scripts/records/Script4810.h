/*
 * Gives the analyser's script a typed interface, so callers pass values and never opcodes, lengths
 * or offsets. The class joins the growing buffer of CScrScriptBase with the opcodes of
 * CScr4810Types. Records lie in the buffer in the order of the calls.
 */
#pragma once
// The analyser's script: the record buffer with one typed appender per record
// type of the analyser. Each appender follows the buffer's append rule.

#include <array>
#include <cstdint>

#include "scripts/records/Script4810Types.h"
#include "scripts/records/ScriptBase.h"

// Declarations are enough because the blocks are only passed by reference; a caller that fills one
// includes its header.
struct SScrWaitBlock;
struct SScrDegasValveBlock;
struct SScrHeaterBlock;
struct SScrElevatorBlock;

class CScrScript4810 : public CScrScriptBase, public CScr4810Types {
public:
    // The capacity of one manual command's script.
    static constexpr std::uint32_t kManualCommandCapacity = 1024;

    // The capacity is in bytes and counts the record headers too. It is fixed here, and a script
    // may use at most one byte less.
    explicit CScrScript4810(std::uint32_t capacity);

    // Control records whose condition blocks have the analyser's sizes.
    void AddIfCondition(const std::array<std::uint8_t, 32>& condition);
    // The condition is 16 bytes here but 32 for AddIfCondition; the array types make the compiler
    // reject a mix-up.
    void AddRepeatCondition(std::uint16_t firstValue, std::uint16_t kind,
                            const std::array<std::uint8_t, 16>& condition);

    void AddRecord0(std::uint32_t timeMs);
    void AddRecord1(std::uint8_t byte, std::uint16_t runningNumber);
    void AddRecord2(const SScrWaitBlock& wait);
    void AddRecord3(const SScrWaitBlock& wait);
    void AddRecord4(const SScrWaitBlock& wait);
    void AddRecord5(const SScrWaitBlock& wait);
    void AddRecord6(std::uint8_t on, std::uint16_t direction, double target);
    void AddRecord7(std::uint8_t on, std::uint16_t direction, double target, double maximumRate,
                    std::uint32_t timeMs, std::uint8_t checkBox);
    void AddRecord8(std::uint8_t on, double target);
    void AddRecord9(std::uint8_t on, double target, double maximumRate, std::uint32_t timeMs);
    // Record 10 has no appender in this list because AddRecord10 comes from CScrScriptBase.
    void AddRecord11(std::uint8_t automatic);
    void AddRecord12(const SScrDegasValveBlock& block);
    void AddRecord13(const SScrHeaterBlock& block);
    // Sets a single heater, while record 13 carries all twelve.
    void AddRecord14(std::uint8_t heater, std::uint8_t on, double target, double rate);
    void AddRecord15(const SScrElevatorBlock& block);
    void AddRecord16(std::uint8_t elevator);
    void AddRecord17(std::uint8_t elevator);
    void AddRecord18(std::uint8_t elevator);
    void AddRecord19(const std::array<std::uint8_t, 24>& block);
    void AddRecord20();
    void AddRecord21(std::uint8_t gas, const std::array<std::uint8_t, 24>& block);
    void AddRecord22(std::uint8_t gas);
    void AddRecord23();
    void AddRecord24(std::uint16_t count, std::uint8_t gas, double first, double second);

private:
    void AddWait(std::int32_t opcode, const SScrWaitBlock& wait);
    void AddOneByte(std::int32_t opcode, std::uint8_t value);
};
