#pragma once
// Port 1's phase bar in the unit's status window, as a user watching it sees its colours: the
// share of the bar's pixels in a colour, read from the screen. Only the bar's own rows are
// measured: the sample's line just below it shows the sample's whole path, which runs through
// the folder the program lives in, and its smoothed letters may hold a pixel of any grey.
#include "tests/acceptance/support/ProgramSession.h"
#include "tests/acceptance/support/ScreenPixels.h"

namespace acceptance {

// The share (0 to 1) of the pixels in exactly that colour inside port 1's phase bar, between
// two fractions of the main window's width (the status window maximized in it, 1024 x 720 at
// a first start). Throws StepFailed when the screen cannot be read.
double ShareOfPort1Bar(ProgramSession& desktop, WindowId main, Rgb colour, double from, double to);

}  // namespace acceptance
