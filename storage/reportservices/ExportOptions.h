#pragma once
// CExportOptions: what an export of reports writes besides the reports themselves, as
// the report output service reads it: six switches (headings, the sample log, the
// sections, two switches of the collected data, and one more) and one 16-bit value.
// The export command makes one for a run and hands the same object to every handler.

#include <array>
#include <cstdint>

struct CExportOptions {
    std::array<std::uint8_t, 6> flags{};
    std::uint16_t value = 0;
};
