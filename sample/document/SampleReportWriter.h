#pragma once
// Writing a sample's reports into a report model. The report types that write the pages
// rank above the sample documents (reports/framework), so the program installs the
// writer at start-up; a report run (CGasAdsReportGen with a model) calls it once its
// list of isotherms stands. Without one the model stays as it was.

#include <functional>

class CGasAdsReportGen;
class CReportModel;

using SampleReportWriter = std::function<void(CGasAdsReportGen& run, CReportModel& model)>;
struct SSampleReportWriterTag;
void SetSampleReportWriter(SampleReportWriter writer);
const SampleReportWriter& GetSampleReportWriter();
