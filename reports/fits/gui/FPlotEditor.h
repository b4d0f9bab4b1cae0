#pragma once
// CFPlotEditor: the options page of the F-plot report: the reference isotherm loaded from
// a sample file (its path shown), the pressure-range dialog, the pages written and the
// plot's switches and ranges. Fields write straight into the report type; the snapshot
// taken when the editor is made puts the options back on Cancel.

#include "reports/fits/FPlotReportType.h"
#include "storage/gui/editors/VXIEditor.h"

class CFileSpec;
class CVXButtonField;
class CVXStaticField;
class CVXViewFrame;
struct zEvent;

class CFPlotEditor : public CVXIEditor {
public:
    static constexpr int kReferencePath = 100;
    static constexpr int kLoadButton = 101;
    static constexpr int kPressureRange = 11020;

    CFPlotEditor(CFPlotReportType& report, CVXViewFrame* frame);
    ~CFPlotEditor() override;

    // Button 101: asks for a sample file, then loads it (LoadReference).
    int OnLoadReference(zEvent* event);
    // Loads the file's isotherm as the reference; on success records the file, shows its
    // path, reloads the fields and marks the editor modified. A file that does not open
    // as a sample is reported (7199) and the old reference stays.
    bool LoadReference(const CFileSpec& file);
    // Replaces the points by (relative pressure, quantity adsorbed) of every first-cycle
    // point of the sample in the file; false, the points untouched, when the file does not
    // open as a sample.
    static bool LoadReferenceIsotherm(const CFileSpec& file, CFPlotReportType::PointTable& points);

    CFPlotReportType& GetReport() const { return m_report; }

private:
    int OnPressureRange(zEvent* event);

    CFPlotReportType& m_report;
    CVXButtonField* m_loadButton = nullptr;
    CVXStaticField* m_pathField = nullptr;
};
