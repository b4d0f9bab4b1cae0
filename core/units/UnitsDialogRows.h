#pragma once
// The unit selection dialog as the application sets it up at start:
//     GetBaseUnits().Init(kUnitsDialogId, n, rows) with the rows below.

#include <span>

struct SUnitsDialogRow;

inline constexpr int kUnitsDialogId = 5375;

// The seven rows: adsorbed amount, small length, pore dimension, gas pressure,
// pressure symbol, temperature and analysis temperature.
std::span<const SUnitsDialogRow> GetStandardUnitsDialogRows();
