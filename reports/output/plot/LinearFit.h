#pragma once
// The line fits of SLinearFit are defined in this library (LinearFit.cpp, over the
// calculation core); code that fits includes this header and links it.

#include "reports/model/graph/LinearFitRecord.h"
