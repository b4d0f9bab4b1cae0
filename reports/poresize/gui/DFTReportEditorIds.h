#pragma once
// Dialog templates, control ids and string ids of the DFT report editors
// (resources/reports_poresize_dft_editors.rc).

namespace dft_report_editor {

// Option editors of the pore-size, surface-energy and dual-model types.
constexpr unsigned int PoreSizeDialog = 5284;
constexpr unsigned int SurfaceEnergyDialog = 5285;
constexpr unsigned int DualModelDialog = 5467;
// Options of one result graph.
constexpr unsigned int ResultGraphDialog = 5286;
// Interactive pages.
constexpr unsigned int InteractiveDialog = 5457;
constexpr unsigned int DualInteractiveDialog = 5468;

// Model choice (type, geometry, geometry label, model) of the sample and of the dual sample.
constexpr int ModelType = 111;
constexpr int ModelGeometry = 112;
constexpr int ModelGeometryLabel = 113;
constexpr int ModelList = 114;
constexpr int DualModelType = 141;
constexpr int DualModelGeometry = 142;
constexpr int DualModelGeometryLabel = 143;
constexpr int DualModelList = 144;
constexpr int DualModelLabel = 145;

constexpr int PageList = 120;
constexpr int PageOptionsButton = 121;
constexpr int PressureRangeButton = 122;
constexpr int SampleDescription = 123;
constexpr int ChooseDualButton = 125;
constexpr int ClearDualButton = 126;
constexpr int OpenDualButton = 128;
constexpr int DualDescription = 129;
// The range the isotherm's window edits in the dual-model interactive page.
constexpr int SampleRangeRadio = 130;
constexpr int DualRangeRadio = 131;

// The result graph's options.
constexpr int LinesRadio = 101;
constexpr int PointsRadio = 102;
constexpr int SecondPlotCombo = 105;
constexpr int XAxisFirst = 110;
constexpr int YAxisFirst = 120;

// Texts.
constexpr unsigned int ChooseDualTitle = 1613;
constexpr unsigned int NoDualSample = 7389;
constexpr unsigned int ResultGraphTitle = 7403;  // the graph's name
constexpr unsigned int AdsorptionText = 5506;
constexpr unsigned int FittedText = 7407;

}  // namespace dft_report_editor
