#pragma once
// Small value operations used by editors, record readers and messages.

#include <cstdint>

// Stores 1 when flag is non-zero, else 0.
void SetFlagValue(std::uint16_t& out, std::uint16_t flag);

// Stores value and returns 1 when minimum <= value <= maximum; otherwise
// returns 0 and leaves out as it was (a NaN value is never in range).
int SetIfInRange(double& out, double value, double minimum, double maximum);

// size is the buffer's size in characters. Clears the whole buffer, copies at
// most size - 1 characters of text and returns 1, so the result is always
// terminated. A null text, a null buffer or a size below 1 returns 0 and
// leaves the buffer alone.
int CopyTextToBuffer(wchar_t* buffer, const wchar_t* text, int size);
