#pragma once
// CRC-16 of the analyser's data link and the script module: CCITT polynomial
// 0x1021, most significant bit first, no reflection and no final XOR. The
// initial value is the caller's (0 gives the XMODEM variant, 0xFFFF the
// CCITT-FALSE one).

#include <cstddef>
#include <cstdint>

// Makes sure the byte table exists; later calls return at once. The table is
// built at compile time, so calling it is optional but harmless.
void CrcTableInit();

// `crc` carried on over `length` bytes of `data`.
std::uint16_t Crc16Update(const void* data, std::size_t length, std::uint16_t crc);
