#pragma once
// Where the service-test reports put their tables across the page (1/100 inch), and the
// share of a table's width that its name column takes.

#include <cstdint>

inline constexpr std::int32_t kScrTableLeft = 75;
inline constexpr std::int32_t kScrTableRight = 775;
// A table of results: the name column a third of the width.
inline constexpr double kScrResultNameFraction = 0.33;
// A settings description: the name column half the width.
inline constexpr double kScrDescriptionNameFraction = 0.5;
