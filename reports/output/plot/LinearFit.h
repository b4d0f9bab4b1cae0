#pragma once
// The line fit's operations (SLinearFit::Fit and its kin) are defined in this library;
// callers that fit include this header, so that they link the library that defines them.
#include "reports/model/graph/LinearFitRecord.h"
