#pragma once
// String ids of the F-plot's texts where the ids it was first given hold other texts
// (the BET report's success line, the overlay list's file entries, a general number
// caption and the BET report's isotherm plot).

namespace NFPlotTexts {

constexpr unsigned int kCompleted = 32540;        // in place of 5420
constexpr unsigned int kReferenceFile = 32541;    // in place of 3563
constexpr unsigned int kReferenceName = 32542;    // in place of 3464
constexpr unsigned int kReferencePoints = 32543;  // in place of 3580

}  // namespace NFPlotTexts
