#pragma once
// String ids of the Langmuir report's texts where the ids it was first given hold the
// BET report's texts.

namespace NLangmuirTexts {

constexpr unsigned int kCompleted = 32440;    // in place of 5420
constexpr unsigned int kPlotRow = 32441;      // in place of 7063
constexpr unsigned int kFitRangeRow = 32442;  // in place of 7105
constexpr unsigned int kFit = 32443;          // in place of 8769
constexpr unsigned int kResults = 32444;      // in place of 5063

}  // namespace NLangmuirTexts
