#pragma once
// Builds the collected data's stored records byte by byte, little-endian, as the
// file holds them: the shared fields and the time stamp.

#include <cstdint>

#include "tests/support/LittleEndianBytes.h"

class CCollectedBytes : public TLittleEndianBytes<CCollectedBytes> {
public:
    // A time stamp: second, minute, hour, day, month (0 = January), years since 1900,
    // weekday, yearday, daylight.
    CCollectedBytes& Stamp(std::uint16_t second, std::uint16_t minute, std::uint16_t hour, std::uint16_t day,
                           std::uint16_t month, std::uint16_t year, std::uint16_t weekday = 0,
                           std::uint16_t yearday = 0, std::uint16_t daylight = 0)
    {
        return U16(second).U16(minute).U16(hour).U16(day).U16(month).U16(year).U16(weekday).U16(yearday).U16(
            daylight);
    }
    CCollectedBytes& ClearStamp() { return Stamp(0, 0, 0, 0, 0, 0); }
};
