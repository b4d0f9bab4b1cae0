#pragma once
// The report types that documents of a type offer, registered at start-up by the
// libraries that hold them, in the order of generation and of the options listing.
// A report-options section builds its report list from the prototypes of its document
// type, each prototype making the section's own instance (CreateInstance).

#include <vector>

#include "reports/model/options/ReportList.h"

class CReportTypeBase;

// Sample, method and default-sample documents.
inline constexpr int kSampleDocumentType = 300;

// Appends a prototype for the document type; null is ignored. The registering library
// keeps the prototype alive for the program's life.
void RegisterReportPrototype(int documentType, const CReportTypeBase* prototype);
// Forgets the report type wherever it is a prototype; every report type does so as it
// ends, so that no list hands out a type that is gone.
void ForgetReportPrototype(const CReportTypeBase* prototype);
// Forgets every prototype of the document type.
void ClearReportPrototypes(int documentType);
const std::vector<const CReportTypeBase*>& GetReportPrototypes(int documentType);
// One maker per prototype, in order, each asking its prototype for a new instance.
std::vector<ReportTypeMaker> ReportPrototypeMakers(int documentType);
