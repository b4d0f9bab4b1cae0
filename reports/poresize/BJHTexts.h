#pragma once
// The texts of the BJH option enumerations as the change record shows them; each
// answers string 3433 for a value outside its enumeration. The graph kinds' texts
// (GetBJHPlotDataText) and the x axis's (PlotXAxisText) stand with the plot options.

class CStr;

CStr GetBJHColumnText(int value);
CStr GetBJHPlotText(int value);
CStr GetBJHReportText(int value);
CStr GetBJHTabularReportText(int value);
CStr GetBJHCorrectionText(int value);
CStr GetCumPlotDataText(int value);
