#pragma once
// DubininEditor: the options page of the Dubinin report: the two analyses (one always
// stays on), the Astakhov exponent fixed or searched, both fit ranges, the list of pages
// with the options of the selected page, the affinity coefficients and the pressure
// range. Every field writes straight into the report type. A template lacks controls as
// it likes: the groups whose controls are missing are not made.

#include "core/units/BaseUnitsNotify.h"
#include "storage/gui/editors/VXIEditor.h"

class CDubininReportType;
class CVXCheckField;
class CVXCheckListBoxField;
class CVXViewFrame;
struct zEvent;

class DubininEditor : public CVXIEditor, public CBaseUnitsNotify {
public:
    DubininEditor(unsigned int templateId, CDubininReportType& report, CVXViewFrame* frame);
    ~DubininEditor() override;

    // The page list: tables, plots and, with the Astakhov analysis on, the distribution,
    // each checked by its page switch.
    void FillPageList();

    // Opens the options of page a (0 the columns, 1 the linearisation plots, 2 the
    // distribution plot); an open page is brought forward.
    void OpenPageOptions(int page);

    void OnUnitChanged(const CUnitsType&, std::uint16_t) override { FillPageList(); }
    void OnUnitsChanged() override { FillPageList(); }

    CDubininReportType& GetReport() const { return m_report; }
    CVXCheckListBoxField* GetPageList() const { return m_pageList; }

protected:
    bool HasControl(int controlId) const;

private:
    int OnAstakhovClicked(zEvent* event);
    int OnRadushkevichClicked(zEvent* event);
    int OnOptimizeClicked(zEvent* event);
    int OnExponentCommitted(zEvent* event);
    int OnPageToggled(zEvent* event);
    int OnPageOptions(zEvent* event);
    int OnPressureRange(zEvent* event);
    // Opens the affinity coefficients, or brings their window forward. 0.
    int OnAffinity(zEvent* event);
    // Turns the other analysis on when both are off now.
    void KeepOneAnalysis(int cleared, CVXCheckField* other);

    CDubininReportType& m_report;
    CVXCheckListBoxField* m_pageList = nullptr;       // the view owns it
    CVXCheckField* m_radushkevichCheck = nullptr;     // the view owns it
    CVXCheckField* m_astakhovCheck = nullptr;         // the view owns it
};
