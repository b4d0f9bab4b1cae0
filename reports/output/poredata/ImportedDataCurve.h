#pragma once
// The computing side of an imported data set: the distribution the pore-size reports
// draw from it.

#include "calc/poresize/ImportedPoreDistribution.h"

class CImportedPoreDataSet;

// Sizes, increments, start and end volume of the set.
CImportedPoreDistribution MakeImportedDistribution(const CImportedPoreDataSet& set);
