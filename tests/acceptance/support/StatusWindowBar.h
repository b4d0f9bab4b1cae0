#pragma once
// Port 1's phase bar in the unit's status window, as a user watching it sees its colours: the
// share of the bar's pixels in a colour, from a screenshot. Only the bar's own rows are
// measured: the sample's line just below it shows the sample's whole path, which runs through
// the folder the program lives in, and its smoothed letters may hold a pixel of any grey.
#include <string>

#include "tests/acceptance/support/ProgramSession.h"

namespace acceptance {

// The share (0 to 1) of the pixels in the colour (an "rgb(r,g,b)" text) inside port 1's phase
// bar, between two fractions of the main window's width (the status window maximized in it,
// 1024 x 720 at a first start); name names the screenshot that stays for a person.
double ShareOfPort1Bar(ProgramSession& desktop, WindowId main, const std::string& colour, double from, double to,
                       const std::string& name);

}  // namespace acceptance
