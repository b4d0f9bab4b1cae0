#pragma once
// The least-squares line fit: SLinearFit is declared with the graph records it feeds;
// its fitting operations are defined here, in LinearFit.cpp, so a caller that fits
// includes this header and links this library.
#include "reports/model/graph/LinearFitRecord.h"
