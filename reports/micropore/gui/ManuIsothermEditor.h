#pragma once
// CManuIsothermEditor: the options page of the reference-isotherm report: which of its
// four graphs are drawn, whether the overlays are plotted, and the reference quantity the
// second graph scales by (entered only while that graph is on). The snapshot taken when
// the editor is made puts the options back on Cancel.

#include "storage/gui/editors/VXIEditor.h"

class CManuIsothermReport;
class CVXViewFrame;

class CManuIsothermEditor : public CVXIEditor {
public:
    static constexpr int kFactor = 11455;
    static constexpr double kLowestFactor = 10.0;
    static constexpr double kHighestFactor = 2000.0;

    CManuIsothermEditor(CManuIsothermReport& report, CVXViewFrame* frame);
    ~CManuIsothermEditor() override;

    CManuIsothermReport& GetReport() const { return m_report; }

private:
    CManuIsothermReport& m_report;
};
