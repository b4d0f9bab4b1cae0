#pragma once
// What an instrument kind tells about a recorded column (by column id): its name and
// native unit from the kind's format table, and, when the kind has unit tables (the
// format table's further table, one SScrColumnUnits per column id), the units a report
// may convert the column's values to.

#include <cstdint>

class CStr;

struct SScrColumnUnits {
    std::uint16_t unitCount = 0;
    const std::uint16_t* nameIds = nullptr;  // unitCount string ids, or none
    const double* factors = nullptr;         // unitCount factors from the native unit, or none
};

// The column's name string id; 0 when the id is not below the kind's column count.
std::uint16_t ScrColumnNameId(std::uint16_t column, std::int32_t kind);
// The column's native unit string id; 0 likewise.
std::uint16_t ScrColumnNativeUnitId(std::uint16_t column, std::int32_t kind);
// How many units the column offers: its unit table's count, else 1 (the native one).
std::uint16_t ScrColumnUnitCount(std::uint16_t column, std::int32_t kind);
// The name of unit n: from the unit table when it has names, else the native unit.
std::uint16_t ScrColumnUnitNameId(std::uint16_t column, std::int32_t kind, std::uint16_t n);
// The factor of unit n from the native unit: from the unit table when it has factors
// (and n lies within it), else 1.
double ScrColumnUnitFactor(std::uint16_t column, std::int32_t kind, std::uint16_t n);
// The text of a string id; empty for 0.
CStr ScrTextOf(std::uint16_t stringId);
