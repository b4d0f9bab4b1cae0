#pragma once
// The backplane and slot records the analyser reports at start-up (kept in the start-up
// channel's configuration block), read into their fields, and their text report.

#include <cstdint>
#include <iosfwd>
#include <string>

struct SBoardRecord {
    unsigned version = 0;
    std::string date;
    std::string part;
    std::string revision;
    // The backplane's.
    std::string model;
    std::string serial;
    // A slot's.
    std::uint32_t baseAddress = 0;
    unsigned blockSize = 0;
    std::string appInfo;
};

constexpr int kBoardSlots = 15;

// The backplane record of a configuration block.
SBoardRecord ReadBackplaneRecord(const std::uint8_t* configBlock);
// Slot 1..15 of a configuration block.
SBoardRecord ReadSlotRecord(const std::uint8_t* configBlock, int slot);
// "0x%08lX" of a slot's base address and "0x%02X" of its block size.
std::wstring FormatBaseAddress(std::uint32_t value);
std::wstring FormatBlockSize(unsigned value);
// Appends the backplane and the fifteen slots as the instrument information shows them.
void WriteBoardReport(const std::uint8_t* configBlock, std::wostream& out);
