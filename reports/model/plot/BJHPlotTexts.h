#pragma once
// Texts of the BJH graph options in the change record, shared with the BJH report
// types' own descriptions, and the two ways they compose names.

#include "core/text/Str.h"

namespace NBJHPlotTexts {

inline constexpr unsigned int kUnknown = 3433;
inline constexpr unsigned int kNone = 3590;
inline constexpr unsigned int kOverlayDataItems = 32683;
inline constexpr unsigned int kPoreVolume = 32689;
inline constexpr unsigned int kPore = 32680;
inline constexpr unsigned int kCumulative = 3584;
inline constexpr unsigned int kPoreArea = 3585;
inline constexpr unsigned int kDVdD = 8777;
inline constexpr unsigned int kDVdlogD = 8778;
inline constexpr unsigned int kDAdD = 8779;
inline constexpr unsigned int kDAdlogD = 8780;
inline constexpr unsigned int kImported = 3598;

// "a, b"
inline CStr Join(unsigned int first, unsigned int second)
{
    return CStr(first) + u", " + CStr(second);
}
// "a (b)"
inline CStr Paren(unsigned int text, const CStr& note)
{
    return CStr(text) + u" (" + note + u")";
}

}  // namespace NBJHPlotTexts
