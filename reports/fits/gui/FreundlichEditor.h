#pragma once
// CFreundlichEditor: the options page of the Freundlich report: the monolayer capacity
// the fit may use, the pressure-range dialog, the pages written and the switches and
// ranges of the Freundlich plot (logarithms of pressure and quantity) and of the isotherm
// plot. Fields write straight into the report type; the snapshot taken when the editor is
// made puts the options back on Cancel.

#include "storage/gui/editors/VXIEditor.h"

class CFreundlichReportType;
class CVXViewFrame;
struct zEvent;

class CFreundlichEditor : public CVXIEditor {
public:
    static constexpr int kPressureRange = 11020;
    static constexpr int kFirstExtraPage = 11930;

    CFreundlichEditor(CFreundlichReportType& report, CVXViewFrame* frame);
    ~CFreundlichEditor() override;

    CFreundlichReportType& GetReport() const { return m_report; }

private:
    int OnPressureRange(zEvent* event);

    CFreundlichReportType& m_report;
};
