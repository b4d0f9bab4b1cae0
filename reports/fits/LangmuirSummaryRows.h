#pragma once
// What the summary page takes from the sample's Langmuir report: its surface area, from
// a run over the data list whose results are then the sample's own.

#include <optional>

class CLangmuirReportType;
class CReportParamTable;
class CReportType;
class GADList;

// The Langmuir surface area of the sample when the type is there and its run succeeds;
// empty otherwise.
std::optional<double> LangmuirSummaryArea(CReportType* type, GADList& isotherms);
// The area table's Langmuir line (6042) and the blank row after it.
void AddLangmuirSummaryRows(CReportParamTable& table, double area);
