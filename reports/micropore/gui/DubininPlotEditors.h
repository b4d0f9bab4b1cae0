#pragma once
// The two plot-option pages of the Dubinin report: DubininIsoEditor for the
// linearisation plots (x in transformed pressure, y in log quantity) and
// DubininPlotEditor for the micropore distribution (width and dV/dw, point and line
// switches of which one stays on).

#include "core/units/BaseUnitsNotify.h"
#include "storage/gui/editors/VXIEditor.h"

class CDubXIsoPlotData;
class CDubininReportType;
class CPlotData;
class CVXCheckField;
class CVXViewFrame;
struct zEvent;

class DubininIsoEditor : public CVXIEditor {
public:
    DubininIsoEditor(unsigned int templateId, CDubininReportType& report, CVXViewFrame* frame);
    ~DubininIsoEditor() override;

private:
    CDubXIsoPlotData& m_plot;
};

class DubininPlotEditor : public CVXIEditor, public CBaseUnitsNotify {
public:
    DubininPlotEditor(unsigned int templateId, CDubininReportType& report, CVXViewFrame* frame);
    ~DubininPlotEditor() override;

    void OnUnitChanged(const CUnitsType&, std::uint16_t) override { UpdateTitle(); }
    void OnUnitsChanged() override { UpdateTitle(); }

private:
    int OnPointClicked(zEvent* event);
    int OnLineClicked(zEvent* event);
    // Sets the clicked switch again when both are clear now.
    void KeepOneSwitch(int flag, CVXCheckField* field);

    CPlotData& m_plot;
    CVXCheckField* m_pointCheck = nullptr;  // the view owns it
    CVXCheckField* m_lineCheck = nullptr;   // the view owns it
};
