// SCAFFOLD (owner: results and checks): replaced wholly by its owner.
#include "reports/fits/BETReportType.h"

int CBETReportType::BuildBETGraph(CReportModel&, CReportGraphData&, GADList&) { return 0; }
int CBETReportType::BuildRouquerolGraph(CReportModel&, CReportGraphData&, GADList&) { return 0; }
int CBETReportType::RefreshBETGraph(CReportGraphData&, GADList&) { return 0; }
int CBETReportType::RefreshRouquerolGraph(CReportGraphData&, GADList&) { return 0; }
void CBETReportType::FillBETCurve(CRSGraphCurveData*, int) const {}
void CBETReportType::FillRouquerolCurve(CRSGraphCurveData*, int) const {}
void CBETReportType::SetBETAxisTitles(CRSGraphAxisData*, CRSGraphAxisData*, bool) {}
void CBETReportType::SetRouquerolAxisTitles(CRSGraphAxisData*, CRSGraphAxisData*) {}
