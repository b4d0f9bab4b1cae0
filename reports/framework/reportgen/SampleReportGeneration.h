#pragma once
// Writing a sample's reports into a report model, over the isotherms of the run (the
// sample's, then its overlays'). The selected report types that are available run in the
// order of the sample's report list: each first computes its results, then a page with
// the run's errors comes first when there are any, then every report's pages, each page
// under the header that identifies the sample.

#include <functional>

class CGasAdsReportGen;
class CReportHeaderData;
class CReportModel;
class CReportTypeData;

void WriteSampleReports(CGasAdsReportGen& run, CReportModel& model);

// Installs WriteSampleReports as the report runs' writer (the program, at start-up).
void InstallSampleReportWriter();

// Test seam: makes a page's header item (null: none could be made, which stops the run).
// Empty: the page's own AddHeaderItem.
using PageHeaderMaker = std::function<CReportHeaderData*(CReportTypeData& page)>;
struct SPageHeaderMakerTag;
PageHeaderMaker& PageHeaderMakerSeam();
