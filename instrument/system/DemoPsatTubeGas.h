#pragma once
// The gas the simulated analyser's Psat tube holds, nitrogen, as the program's shipped property
// file (N2.FPI in the gas property files' folder) has it: the simulator reads its Psat tube by
// it, so that the bath and the Po the program reckons back from those readings through that
// file are the simulator's own.

#include "isotherm/gas/GasCompressibilityTable.h"

// Empty without a file subsystem, a gas property folder or a readable file there.
CGasCompressibilityTable DemoPsatTubeGas();
