#pragma once
// String ids of the column titles of a degas step table in reports: the step number, the
// soak temperature and the ramp rate (both formats of the temperature unit label) and the
// soak time.

namespace NDegasStepColumnTitles {
inline constexpr unsigned kStep = 8325;
inline constexpr unsigned kSoakTemp = 8326;
inline constexpr unsigned kRampRate = 8327;
inline constexpr unsigned kSoakTime = 8328;
}  // namespace NDegasStepColumnTitles
