#pragma once
// The least-squares straight line of the report types: the record lives with the report
// model (graphs keep its line), its fitting operations are defined here, so a report type
// that fits a line includes this header and links this library.

#include "reports/model/graph/LinearFitRecord.h"
