#pragma once
// The alpha-s block of the summary page: the area from the reference surface area and
// the micropore volume, over the sample alone.

class CReportDataItemBase;
class CReportModel;
class CReportType;
class CReportTypeData;
class GADList;

// With the sample's alpha-s report type (null when it has none): initialises it over
// the list, calculates the sample again (a run over overlays leaves the last one's
// results) and writes its table below *last, which it becomes. False, with nothing
// written, when there is no such report or it cannot be initialised.
bool AddAlphaSSummaryRows(CReportType* alphaS, GADList& isotherms, CReportTypeData* page, CReportModel& model,
                          CReportDataItemBase** last);
