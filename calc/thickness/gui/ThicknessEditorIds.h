#pragma once
// Dialog templates, control ids and string ids of the thickness-equation editors
// (resources/calc_thickness_editors.rc).

namespace thickness_editor {

// Templates, one per equation type; a report editor finds an open editor by its id.
constexpr unsigned int HalseyDialog = 5153;
constexpr unsigned int HarkinsDialog = 5154;
constexpr unsigned int KjsDialog = 5155;  // the Harkins-Jura controls
constexpr unsigned int CarbonDialog = 5156;
constexpr unsigned int UserTableDialog = 5274;
constexpr unsigned int BroekhoffDialog = 5275;

// Formula labels: format strings filled with the relative-pressure label.
constexpr unsigned int HalseyFormula = 6410;
constexpr unsigned int HarkinsFormula = 6411;
constexpr unsigned int CarbonFormula = 6412;
constexpr unsigned int CarbonSquareFormula = 6413;
constexpr unsigned int BroekhoffFormula = 6414;

// The user table editor's controls.
constexpr int TableGrid = 100;
constexpr int LoadButton = 101;
constexpr int SaveButton = 102;
constexpr int NameEdit = 103;
constexpr int NamePrompt = 104;
constexpr int InsertButton = 2162;
constexpr int DeleteButton = 2164;
constexpr int ClearButton = 2163;
constexpr int AppendButton = 2160;

// The user table's texts.
constexpr unsigned int PressureColumnTitle = 6351;
constexpr unsigned int PressureColumnUnit = 7312;
constexpr unsigned int ThicknessColumnTitle = 5592;
constexpr unsigned int ThicknessColumnUnit = 5603;
constexpr unsigned int FileErrorFormat = 5593;  // the path
constexpr unsigned int LoadTitle = 5596;
constexpr unsigned int SaveTitle = 5597;

}  // namespace thickness_editor
