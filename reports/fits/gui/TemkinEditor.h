#pragma once
// CTemkinEditor: the options page of the Temkin report: the fixed monolayer capacity and
// heat of adsorption the fit may use, the pressure-range dialog, the further page options
// of the templates that carry them, the pages written and the switches and ranges of the
// Temkin plot (quantity against ln P) and of the isotherm plot. Fields write straight into
// the report type; the snapshot taken when the editor is made puts the options back on
// Cancel.

#include "storage/gui/editors/VXIEditor.h"

class CTemkinReportType;
class CVXViewFrame;
struct zEvent;

class CTemkinEditor : public CVXIEditor {
public:
    static constexpr int kPressureRange = 11020;
    static constexpr int kFirstOption = 11930;

    CTemkinEditor(CTemkinReportType& report, CVXViewFrame* frame);
    ~CTemkinEditor() override;

    CTemkinReportType& GetReport() const { return m_report; }

private:
    int OnPressureRange(zEvent* event);

    CTemkinReportType& m_report;
};
