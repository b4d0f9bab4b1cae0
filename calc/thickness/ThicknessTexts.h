/*
 * Gives names to the string ids behind the thickness curves' titles, labels and equation names.
 * The numbers must match the string resources, because the code turns them into text only at run
 * time.
 */
#pragma once
// String ids of the thickness curves' texts (resources/calc_thickness.rc).

namespace thickness_text {

// This also stands in for a parameter number outside 0 to 2.
constexpr unsigned int NoneText = 3433;        // unknown value
constexpr unsigned int NameLabel = 3450;       // "Name"
constexpr unsigned int TypeLabel = 3465;       // "Type"
constexpr unsigned int PressureLabel = 3514;   // "Pressure", with RelativeLabel
constexpr unsigned int RelativeLabel = 3543;
constexpr unsigned int ThicknessLabel = 8782;
constexpr unsigned int ParameterLabel = 8783;  // followed by " 0", " 1" or " 2"

// The titles serve both as the display texts of the types and as the names of the described
// classes.
constexpr unsigned int ReferenceTitle = 3615;
constexpr unsigned int HalseyTitle = 8770;
constexpr unsigned int HarkinsJuraTitle = 8771;
constexpr unsigned int CarbonBlackTitle = 8772;
constexpr unsigned int BdbTitle = 8773;
constexpr unsigned int KjsTitle = 8774;

// Names the equation constructors give.
constexpr unsigned int HarkinsJuraName = 5040;
constexpr unsigned int HalseyName = 5041;
constexpr unsigned int CarbonBlackName = 5047;
constexpr unsigned int BdbName = 5048;
constexpr unsigned int UserTableName = 5049;
constexpr unsigned int KjsName = 5050;
// The table's own name follows this text in its formula.
constexpr unsigned int UserFormulaPrefix = 5051;

// Parameter-table titles and rows.
constexpr unsigned int HarkinsJuraTable = 6390;
constexpr unsigned int HalseyTable = 6391;
constexpr unsigned int CarbonBlackTable = 6392;
constexpr unsigned int BdbTable = 6393;
// Inside the equation classes a bare UserTable is the type value 4, so this id needs its namespace
// in front.
constexpr unsigned int UserTable = 6394;
constexpr unsigned int KjsTable = 6395;
constexpr unsigned int RowA = 6400;
constexpr unsigned int RowHarkinsB = 6401;
constexpr unsigned int RowExponent = 6402;
constexpr unsigned int RowB = 6403;
constexpr unsigned int RowCarbonA = 6404;
constexpr unsigned int RowCarbonB = 6405;
constexpr unsigned int RowCarbonC = 6406;

}  // namespace thickness_text
