#pragma once
// The controls the forms of both Po and temperature editors share, by id.

#include <cstdint>

namespace po_editor_gui {

// The collected data's p° and temperature fields lock only while an analysis runs on the
// sample (its state 2): once it has run, they are the user's to change (state 1), and so
// are those of points entered by hand (state 4), which the editor asks before recomputing.
inline constexpr std::uint16_t kUpdateMask = 2;

inline constexpr int kEnteredPoEdit = 11741;
// Also shows the active Po symbol.
inline constexpr int kEnteredPoLabel = 11742;
inline constexpr int kEnteredPoUnits = 11743;
inline constexpr int kEnteredPoNote = 11744;
inline constexpr int kTemperatureEdit = 11745;
inline constexpr int kTemperatureLabel = 11746;
inline constexpr int kTemperatureUnits = 11747;
inline constexpr int kPsatGasCombo = 11751;
inline constexpr int kPsatGasName = 11752;
inline constexpr int kPsatTableButton = 11754;
inline constexpr int kAmbientLabel = 11776;
inline constexpr int kAmbientEdit = 11777;
inline constexpr int kAmbientUnits = 11778;
// Form 5030: the button of selection (and option) 5, which alone enables the entered Po.
inline constexpr int kAnalyserEnteredButton = 11767;

// Absolute pressures: the analyser runs the table without p°, so only entered options are
// taken. Why the combined editor greys every option but the entered one, why the separate
// editor greys those measured or from the Psat gas, and what the entered p° is for then.
inline constexpr unsigned int kCombinedOnlyEnteredText = 39100;
inline constexpr unsigned int kEnteredPoOfAbsoluteRunText = 39101;
inline constexpr unsigned int kSeparateOnlyEnteredText = 39102;

// The choices of the entered Po's label: the symbol Po or p.
inline constexpr std::uint16_t kPoSymbolChoice = 38;
inline constexpr std::uint16_t kPSymbolChoice = 39;

}  // namespace po_editor_gui
