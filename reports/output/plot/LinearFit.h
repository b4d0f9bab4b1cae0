#pragma once
// The fitting operations of SLinearFit (the record lies with the report model, which
// keeps fits without computing them) are defined in this folder's LinearFit.cpp: a
// library that fits lines includes this header and links reports_output.

#include "reports/model/graph/LinearFitRecord.h"
