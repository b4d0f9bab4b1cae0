#pragma once
// The curve styles the report types' pages share.

#include <cstdint>

namespace NReportTypeCurves {

// The light shade of a palette colour: fit lines and the second curve.
inline constexpr double kLightShade = 0.4;
// The draw mode of a curve drawn as its points joined by lines.
inline constexpr std::uint8_t kDrawPointsAndLine = 3;

}  // namespace NReportTypeCurves
