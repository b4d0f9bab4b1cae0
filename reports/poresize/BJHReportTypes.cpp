/*
 * Fills the constants by which the four report types differ and which TBJHReportType hands to the
 * common base. The first flag is true for the adsorption types, the second for the BJH types.
 */
#include "reports/poresize/BJHReportTypes.h"

namespace {

constexpr unsigned int kBJHEditor = 5114;
constexpr unsigned int kDHEditor = 5220;
constexpr unsigned int kBJHInteractive = 5451;
constexpr unsigned int kDHInteractive = 5460;

}  // namespace

// Values are matched to the fields of SBJHTypeConstants by position, so a field inserted there
// shifts all four tables.
const SBJHTypeConstants CBJHAdReportType::kConstants{
    106, 315, 5115, 5221, u"CBJHAdReportType", 5218, 5241, 5240, true, true, kBJHEditor, kBJHInteractive};
const SBJHTypeConstants CBJHDesReportType::kConstants{
    107, 316, 5116, 5223, u"CBJHDesReportType", 5219, 5242, 5240, false, true, kBJHEditor, kBJHInteractive};
const SBJHTypeConstants CDHAdReportType::kConstants{
    120, 331, 5361, 7831, u"DHAdReportType", 7836, 7840, 7839, true, false, kDHEditor, kDHInteractive};
const SBJHTypeConstants CDHDesReportType::kConstants{
    121, 332, 5362, 7833, u"DHDesReportType", 7837, 7841, 7839, false, false, kDHEditor, kDHInteractive};
