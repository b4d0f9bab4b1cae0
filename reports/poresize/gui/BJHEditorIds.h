#pragma once
// Dialog templates, control ids and string ids of the BJH and Dollimore-Heal report
// editors (resources/reports_poresize_editors.rc).

namespace bjh_editor {

// Options page.
constexpr int ThicknessFirst = 11140;
constexpr int ThicknessLast = 11145;
constexpr int ThicknessButton = 11010;
constexpr int PoreLower = 11151;
constexpr int PoreLowerUnits = 11152;
constexpr int PoreLowerLabel = 11153;
constexpr int PoreUpper = 11154;
constexpr int PoreUpperUnits = 11155;
constexpr int PoreUpperLabel = 11156;
constexpr int PoreFraction = 11160;
constexpr int PoreFractionPrompt = 11163;
constexpr int SmoothSwitch = 11164;
constexpr int CorrectionFirst = 11165;
constexpr int CorrectionLast = 11167;
constexpr int CumulativeFirst = 11168;
constexpr int CumulativeLast = 11169;
constexpr int AdsorbateButton = 11162;
constexpr int EditItemButton = 11011;
constexpr int PressureRangeButton = 11020;
constexpr int ItemList = 11007;

// The item editors' windows and forms.
constexpr unsigned int TabularWindow = 5129;
constexpr unsigned int PlotTemplate = 5152;
constexpr unsigned int AdsorbateWindow = 5125;

// Texts.
constexpr unsigned int BJHTabularItem = 5270;
constexpr unsigned int DHTabularItem = 7850;
constexpr unsigned int BJHLowerLabels[3] = {5243, 5244, 5245};
constexpr unsigned int BJHUpperLabels[3] = {5246, 5247, 5248};
constexpr unsigned int DHLowerLabels[3] = {7842, 7843, 7844};
constexpr unsigned int DHUpperLabels[3] = {7845, 7846, 7847};
// The pore-dimension choices the labels follow: radius, diameter, width.
constexpr unsigned short PoreDimensionChoices[3] = {30, 31, 29};

}  // namespace bjh_editor
