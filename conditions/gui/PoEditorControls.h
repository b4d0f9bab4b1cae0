#pragma once
// The controls the forms of both Po and temperature editors share, by id.

#include <cstdint>

namespace po_editor_gui {

// Fields follow the lock mask of a running analysis as the other blocks' do.
inline constexpr std::uint16_t kUpdateMask = 7;

inline constexpr int kEnteredPoEdit = 11741;
// Also shows the active Po symbol.
inline constexpr int kEnteredPoLabel = 11742;
inline constexpr int kEnteredPoUnits = 11743;
inline constexpr int kTemperatureEdit = 11745;
inline constexpr int kTemperatureLabel = 11746;
inline constexpr int kTemperatureUnits = 11747;
inline constexpr int kPsatGasCombo = 11751;
inline constexpr int kPsatGasName = 11752;
inline constexpr int kPsatTableButton = 11754;

}  // namespace po_editor_gui
