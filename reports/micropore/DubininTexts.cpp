// Display texts of the Dubinin report's enumerations: "A (B)" adds a note to a name.
#include "core/text/Str.h"
#include "reports/micropore/DubininEnums.h"
#include "reports/micropore/DubininTextIds.h"
#include "reports/model/plot/BJHPlotTexts.h"

namespace {

using NBJHPlotTexts::Paren;

}  // namespace

// A value outside the enumeration gets the kOutside text instead of failing, as in the other
// functions here. The optimized exponent is shown as a note on the Astakhov name, because it is a
// variant of that method.
CStr GetDUBFlagText(const EDUBFlagEnum& value)
{
    using namespace NDubininTextIds;
    switch (static_cast<std::int32_t>(value)) {
    case DUBAstakhov: return CStr(kAstakhov);
    case DUBRadushkevich: return CStr(kRadushkevich);
    case DUBOptimizeExponent: return Paren(kAstakhov, CStr(kOptimized));
    default: return CStr(kOutside);
    }
}

// Paren takes the name as an id and the note as a finished text, so only the second argument is
// wrapped in CStr.
CStr GetDUBReportText(const EDUBReportEnum& value)
{
    using namespace NDubininTextIds;
    switch (static_cast<std::int32_t>(value)) {
    case DUBTabular: return CStr(kTabular);
    case DUBPlots: return Paren(kPlots, CStr(kLinearisation));
    case DUBDistribution: return Paren(kMicropore, CStr(kDistribution));
    case DUBSummary: return CStr(kSummary);
    default: return CStr(kOutside);
    }
}

// The enumeration has a single named value here, so a comparison stands in for a switch.
CStr GetDUBDoubleText(const EDUBDoubleEnum& value)
{
    using namespace NDubininTextIds;
    return static_cast<std::int32_t>(value) == DUBExponent ? CStr(kExponent) : CStr(kOutside);
}

// Read as an unsigned 16-bit value, where the other enumerations are read as signed 32-bit. The
// plain quantity and its logarithm share one name and differ only by the note.
CStr GetDUBColumnText(const EDUBColumnEnum& value)
{
    using namespace NDubininTextIds;
    switch (static_cast<std::uint16_t>(value)) {
    case DUBNoColumn: return CStr(kNoColumn);
    case DUBRelativePressure: return Paren(kPressure, CStr(kRelative));
    case DUBAbsolutePressure: return Paren(kPressure, CStr(kAbsolute));
    case DUBQuantityAdsorbed: return CStr(kQuantity);
    case DUBLogQuantity: return Paren(kQuantity, CStr(kLogarithm));
    case DUBTransformedPressure: return CStr(kTransformed);
    case DUBDifferentialVolume: return Paren(kDifferential, CStr(kDistribution));
    case DUBPoreWidth: return CStr(kWidth);
    default: return CStr(kOutside);
    }
}
