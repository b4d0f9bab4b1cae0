#pragma once
// The items of a user-defined report's page made from its scripts' outputs: a graph
// report becomes a graph item, each table of a table report a column table, each section
// of a summary a parameter table and a text output the report's error table. Every item
// is linked below the one written before it, so the page stacks them in order.

class CReport;
class CReportColumnTable;
class CReportDataItemBase;
class CReportGraphData;
class CReportModel;
class CReportParamTable;
class CReportTypeData;
struct SUDRGraph;
struct SUDROutputItem;
struct SUDRSubTable;
struct SUDRSummarySection;

// The item written last; previous is updated to it (unchanged when nothing was written).
CReportDataItemBase* WriteUDROutputItem(CReport& report, const SUDROutputItem& item, CReportModel& model,
                                        CReportTypeData* page, CReportDataItemBase*& previous);
// Axes, grid, legend and one curve bound to two new data-set columns per script curve.
void FillUDRGraph(const SUDRGraph& graph, CReportModel& model, CReportGraphData& item);
// Styles, column titles and points of the curves FillUDRGraph made.
CReportGraphData& FillUDRGraphCurves(const SUDRGraph& graph, CReportGraphData& item);
CReportColumnTable& FillUDRColumnTable(const SUDRSubTable& table, CReportColumnTable& item);
CReportParamTable& FillUDRParamTable(const SUDRSummarySection& section, CReportParamTable& item);
