#pragma once
// The catalogue of quantity types that have a static formatter: their names
// and formatters, and the one call that makes every formatter at start-up
// (the application, and tests that need them, call it once, after which no
// formatter is made lazily in the middle of other work).

#include <span>

#include "core/quantities/Formatter.h"

template <class T>
struct TQuantityTypeInfo {
    const char* name;
    TFormatter<T>& (*formatter)();
};

std::span<const TQuantityTypeInfo<double>> GetDoubleQuantityTypes();
std::span<const TQuantityTypeInfo<unsigned short>> GetUnsignedQuantityTypes();
// The atom counts of the stoichiometry values (no value uses them by default).
std::span<const TQuantityTypeInfo<short>> GetShortQuantityTypes();

// Makes every static formatter of the catalogue now.
void BuildQuantityFormatters();
