#pragma once
// CLangmuirEditor: the options page of the Langmuir report: the pages written, both plots'
// switches and ranges, the absolute-pressure interval of the fit and the report pressure
// dialog. Fields write straight into the report type; the snapshot taken when the editor
// is made puts the options back on Cancel.

#include "storage/gui/editors/VXIEditor.h"

class CLangmuirReportType;
class CVXViewFrame;
struct zEvent;

class CLangmuirEditor : public CVXIEditor {
public:
    static constexpr int kFitMinimum = 11678;
    static constexpr int kFitMaximum = 11679;
    static constexpr int kReportPressures = 11017;

    CLangmuirEditor(CLangmuirReportType& report, CVXViewFrame* frame);
    ~CLangmuirEditor() override;

    CLangmuirReportType& GetReport() const { return m_report; }

private:
    int OnReportPressures(zEvent* event);

    CLangmuirReportType& m_report;
};
