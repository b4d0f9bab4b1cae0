// Display texts of the Dubinin report's enumerations: "A (B)" adds a note to a name.
#include "core/text/Str.h"
#include "reports/micropore/DubininEnums.h"

namespace {

constexpr unsigned int kOutside = 3433;
constexpr unsigned int kAstakhov = 8789;
constexpr unsigned int kRadushkevich = 8790;
constexpr unsigned int kOptimized = 3637;
constexpr unsigned int kTabular = 3567;
constexpr unsigned int kPlots = 33055;  // in place of 3580
constexpr unsigned int kLinearisation = 33056;  // in place of 3579
constexpr unsigned int kMicropore = 33058;  // in place of 8815
constexpr unsigned int kDistribution = 33057;  // in place of 3581
constexpr unsigned int kSummary = 3578;
constexpr unsigned int kExponent = 3638;
constexpr unsigned int kNoColumn = 3590;
constexpr unsigned int kPressure = 3514;
constexpr unsigned int kRelative = 3543;
constexpr unsigned int kAbsolute = 3544;
constexpr unsigned int kQuantity = 33052;  // in place of 8804
constexpr unsigned int kLogarithm = 33051;  // in place of 3593
constexpr unsigned int kTransformed = 8820;
constexpr unsigned int kDifferential = 8777;
constexpr unsigned int kWidth = 8821;

CStr WithNote(unsigned int name, unsigned int note) { return CStr(name) + L" (" + CStr(note) + L")"; }

}  // namespace

CStr GetDUBFlagText(const EDUBFlagEnum& value)
{
    switch (static_cast<std::int32_t>(value)) {
    case DUBAstakhov: return CStr(kAstakhov);
    case DUBRadushkevich: return CStr(kRadushkevich);
    case DUBOptimizeExponent: return WithNote(kAstakhov, kOptimized);
    default: return CStr(kOutside);
    }
}

CStr GetDUBReportText(const EDUBReportEnum& value)
{
    switch (static_cast<std::int32_t>(value)) {
    case DUBTabular: return CStr(kTabular);
    case DUBPlots: return WithNote(kPlots, kLinearisation);
    case DUBDistribution: return WithNote(kMicropore, kDistribution);
    case DUBSummary: return CStr(kSummary);
    default: return CStr(kOutside);
    }
}

CStr GetDUBDoubleText(const EDUBDoubleEnum& value)
{
    return static_cast<std::int32_t>(value) == DUBExponent ? CStr(kExponent) : CStr(kOutside);
}

CStr GetDUBColumnText(const EDUBColumnEnum& value)
{
    switch (static_cast<std::uint16_t>(value)) {
    case DUBNoColumn: return CStr(kNoColumn);
    case DUBRelativePressure: return WithNote(kPressure, kRelative);
    case DUBAbsolutePressure: return WithNote(kPressure, kAbsolute);
    case DUBQuantityAdsorbed: return CStr(kQuantity);
    case DUBLogQuantity: return WithNote(kQuantity, kLogarithm);
    case DUBTransformedPressure: return CStr(kTransformed);
    case DUBDifferentialVolume: return WithNote(kDifferential, kDistribution);
    case DUBPoreWidth: return CStr(kWidth);
    default: return CStr(kOutside);
    }
}
