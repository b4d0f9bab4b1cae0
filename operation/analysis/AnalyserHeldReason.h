#pragma once
// Why a unit command that needs the analyser free is grayed: the window of another kind of
// analysis that holds it, a calibration, or the ports in use. The unit menu shows it on the
// grayed item, so that the operator knows what to close or wait for.

#include "core/text/Str.h"

class CInstConfig4810;

// The holder of the analyser, most binding first; empty when nothing holds it. With
// portsToo, the analysis ports in use count as a holder too (the analyses that need every
// port); without it they do not (the commands that take one free port).
CStr WhyAnalyserHeld(const CInstConfig4810& config, bool portsToo);
