#pragma once
// String ids of summary texts whose first ids hold other texts elsewhere (a tube
// volume, a height, an axis placeholder, a pore size).

#include "reports/framework/ReportTypeTexts.h"

namespace NSummaryTexts {

constexpr unsigned int kPoreVolume = 32380;        // in place of 3525
constexpr unsigned int kMedianPoreWidth = 32381;   // in place of 3557
constexpr unsigned int kUnknownItemGroup = 32382;  // in place of 3140
constexpr unsigned int kLimit = 32383;             // in place of 3451

}  // namespace NSummaryTexts
