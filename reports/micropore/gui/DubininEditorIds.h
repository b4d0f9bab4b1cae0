/*
 * Gives the Dubinin editors one shared set of template numbers and control ids, which must match
 * the dialog resources because fields are looked up by these numbers.
 */
#pragma once
// Control ids and templates of the Dubinin report's editors.

namespace dubinin_editor {

// The pages.
inline constexpr unsigned int kIsoPlotTemplate = 5170;
// Also the key by which an already open options window is found, so it must differ from the other
// page templates.
inline constexpr unsigned int kDistributionPlotTemplate = 5150;
inline constexpr unsigned int kAffinityTemplate = 5171;
inline constexpr unsigned int kColumnChooserTemplate = 1382;

// The options editor.
enum : int {
    AstakhovCheck = 11442,
    RadushkevichCheck = 11443,
    OptimizeCheck = 11444,
    ExponentEdit = 11445,
    ExponentPrompt = 11446,
    AffinityButton = 11447,
    RadushkevichLower = 11448,
    RadushkevichUpper = 11449,
    AstakhovLower = 12448,
    AstakhovUpper = 12449,
    PageOptionsButton = 11011,
    PageList = 11007,
    PressureRangeButton = 11020,
};

// The plot-option pages.
enum : int {
    // Both plot pages use the axis and overlay ids; the point and line checks belong to the
    // distribution page, and XNote to the linearisation page.
    PointCheck = 11030,
    LineCheck = 11031,
    AutoXCheck = 11032,
    AutoYCheck = 11033,
    XMinimum = 11034,
    XMaximum = 11035,
    YMinimum = 11036,
    YMaximum = 11037,
    OverlayCheck = 11046,
    XUnits = 11051,
    YUnits = 11052,
    XPrompt = 11057,
    YPrompt = 11060,
    XNote = 11450,
};

}  // namespace dubinin_editor
