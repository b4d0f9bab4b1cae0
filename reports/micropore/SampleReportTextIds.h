#pragma once
// String ids of the option names of the sample-log, options, reference-isotherm and
// validation reports. Where an id these names were first given means another text in
// the program, the name has an id of its own here.

#include "reports/framework/ReportTypeTexts.h"

namespace NSampleReportTextIds {

inline constexpr unsigned int kNone = 3433;
inline constexpr unsigned int kTabular = 3567;
inline constexpr unsigned int kType = 3465;
inline constexpr unsigned int kReportPages = NReportTypeTexts::kReportPages;  // in place of 3564
inline constexpr unsigned int kOverlays = 33000;                             // in place of 3635
inline constexpr unsigned int kPlotted = 33001;                              // in place of 3434
inline constexpr unsigned int kReference = 33002;                            // in place of 3525
inline constexpr unsigned int kQuantityAdsorbed = 3641;

}  // namespace NSampleReportTextIds
