#pragma once
// TPlotEditor: the options page of the t-plot report: the thickness curve (with the button
// that opens the selected curve's equation editor beside the page), the surface-area
// source and entered area, the thickness range of the fit, the correction factor, the
// pages written and the plot's switches and ranges. Fields write straight into the report
// type; the snapshot taken when the editor is made puts the options back on Cancel. For a
// restricted user every field is disabled.

#include "core/text/Str.h"
#include "storage/gui/editors/VXIEditor.h"

class CTPlotReportType;
class CVXViewFrame;
struct zEvent;

class TPlotEditor : public CVXIEditor {
public:
    static constexpr int kFirstCurveButton = 11140;
    static constexpr int kLastCurveButton = 11145;
    static constexpr int kEditThickness = 11010;
    static constexpr int kFirstSourceButton = 11257;
    static constexpr int kLastSourceButton = 11259;
    static constexpr int kEnteredArea = 11250;
    static constexpr int kPressureRange = 11020;
    static constexpr int kThicknessLower = 11244;
    static constexpr int kThicknessUpper = 11243;
    static constexpr int kCorrectionFactor = 11242;
    static constexpr int kTableSwitch = 11016;
    static constexpr int kGraphSwitch = 11014;

    TPlotEditor(unsigned int templateId, CTPlotReportType& report, CVXViewFrame* frame);
    ~TPlotEditor() override;

    // Brings the selected curve's equation editor to the front, or opens it as a child of
    // the sample's window.
    int OnEditThickness(zEvent* event);

    CTPlotReportType& GetReport() const { return m_report; }
    const CStr& GetContainerCaption() const { return m_containerCaption; }

private:
    int OnChoiceChanged(zEvent* event);
    int OnPressureRange(zEvent* event);
    void AddPlotFields();
    // Makes the equation editor of the type in the child window; false for an unknown type.
    bool MakeEquationEditor(int type, CVXViewFrame* child);

    CTPlotReportType& m_report;
    CStr m_containerCaption;
};
