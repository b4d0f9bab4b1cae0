/*
 * Names the numbers that the alpha-s editors share with their dialog templates and string
 * resources. A control id is used to ask whether a template has the control, to make the field for
 * it and to register the field's handler. A number here and its counterpart in the resource file
 * must change together: an optional control that is not found under its id is left out of the page
 * without any message.
 */
#pragma once
// Dialog templates, control ids and string ids of the alpha-s report's editors
// (resources/reports_fits_alphas_editors.rc).

namespace alphas_editor {

constexpr unsigned int OptionsDialog = 5276;
constexpr unsigned int InteractiveDialog = 5463;

// Controls.
constexpr int ReferenceGrid = 100;
constexpr int FitMinimum = 101;
constexpr int FitMaximum = 102;
constexpr int LoadButton = 103;
constexpr int SaveButton = 104;
constexpr int ReferenceName = 105;
constexpr int AreaPrompt = 106;
constexpr int AreaEdit = 107;
constexpr int AreaUnits = 108;
constexpr int InsertButton = 2162;
constexpr int DeleteButton = 2164;
constexpr int ClearButton = 2163;
constexpr int AppendButton = 2160;
constexpr int PressureRangeButton = 11020;
constexpr int TableSwitch = 11016;
constexpr int GraphSwitch = 11014;
constexpr int OverlaySwitch = 11046;
constexpr int AutoXSwitch = 11032;
constexpr int XMinimum = 11034;
constexpr int XMinimumPrompt = 11057;
constexpr int XMaximum = 11035;
constexpr int XMaximumPrompt = 11051;
constexpr int AutoYSwitch = 11033;
constexpr int YMinimum = 11036;
constexpr int YMinimumPrompt = 11060;
constexpr int YMaximum = 11037;
constexpr int YMaximumUnits = 11052;

// Texts.
constexpr unsigned int PressureColumnTitle = 6351;
constexpr unsigned int PressureColumnUnit = 7312;
constexpr unsigned int AlphaColumnTitle = 7294;
constexpr unsigned int AlphaColumnUnit = 7313;
constexpr unsigned int FileErrorFormat = 5593;  // the path
constexpr unsigned int LoadTitle = 7295;
constexpr unsigned int SaveTitle = 7300;

}  // namespace alphas_editor
