#pragma once
// IsothermEditor: the options page of the isotherm report: the table and the five plots it
// writes, the branches plotted, the table's optional columns, the basis of the quantity
// adsorbed (with the entered surface area) and the buttons that open each plot's options
// beside the page. Fields write straight into the report type; the snapshot taken when the
// editor is made puts the options back on Cancel.

#include "storage/gui/editors/VXIEditor.h"

class CIsothermReportType;
class CVXViewFrame;
struct zEvent;

class IsothermEditor : public CVXIEditor {
public:
    static constexpr int kTableSwitch = 11016;
    static constexpr int kPlotSwitches[5] = {11014, 11310, 11311, 11312, 11313};
    static constexpr int kAdsorptionBranch = 11200;
    static constexpr int kDesorptionBranch = 11201;
    static constexpr int kOverlaySwitch = 11202;
    static constexpr int kFirstTableOption = 11203;
    static constexpr int kFirstBasis = 11330;
    static constexpr int kLastBasis = 11332;
    static constexpr int kSurfaceArea = 11325;
    static constexpr int kFirstPlotButton = 11300;

    IsothermEditor(CIsothermReportType& report, CVXViewFrame* frame);
    ~IsothermEditor() override;

    // The branch and overlay boxes follow whether any plot is on, each options button its
    // own plot.
    int UpdatePlotControls(zEvent* event = nullptr);
    // The linear plot's overlay flag becomes every plot's.
    int OnOverlayFlag(zEvent* event);
    // Opens (or brings forward) the options page of plot 0 to 4 beside this page; whether
    // a page shows.
    bool OpenPlotOptions(int plot);
    // Restores the snapshot taken at construction, then reloads the fields and the enabling.
    void RevertChanges() override;

    CIsothermReportType& GetReport() const { return m_report; }

private:
    int OnPlotButton(zEvent* event);

    CIsothermReportType& m_report;
};
