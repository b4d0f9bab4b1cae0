#pragma once
// CBETEditor: the options page of the BET report: which pages and graphs it writes, the
// axis switches and ranges of the BET plot and of the isotherm plot, the line-fit range
// and the button of the report pressure dialog (range, exclusions, interpolation table).
// Every field writes straight into the report type; the snapshot taken when the editor is
// made puts the options back on Cancel.

#include "storage/gui/editors/VXIEditor.h"

class CBETReportType;
class CVXViewFrame;
struct zEvent;

class CBETEditor : public CVXIEditor {
public:
    static constexpr int kTableSwitch = 11016;
    static constexpr int kBETPlotSwitch = 11014;
    static constexpr int kIsothermPlotSwitch = 11015;
    static constexpr int kFitLower = 11678;
    static constexpr int kFitUpper = 11679;
    static constexpr int kReportPressures = 11017;

    CBETEditor(CBETReportType& report, CVXViewFrame* frame);
    ~CBETEditor() override;

    // The report pressure dialog over the report's range, table and table switch.
    int OnReportPressures(zEvent* event);

    CBETReportType& GetReport() const { return m_report; }

private:
    CBETReportType& m_report;
};
