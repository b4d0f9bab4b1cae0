#pragma once
// CDFTReportEditor: the options page of the DFT report types: the model (and for the
// dual model the second sample with its model), the smoothing, the pressure range and
// the report's pages, each page's own options opened from the list. Every field writes
// straight into the report type; the snapshot taken when the editor is made puts the
// options back on Cancel. It hears of the model and smoothing editors' changes: a new
// model throws the computed fits away, a new user smoothing value its candidate; the
// interactive page recalculates on top of that. A template lacks controls as it likes:
// only the fields whose controls exist are made.

#include "calc/dft/gui/ModelSpecChangeNotify.h"
#include "core/text/Str.h"
#include "storage/gui/editors/VXIEditor.h"

class CDFTModelSpecEdit;
class CDFTRegularizationEdit;
class CDFTReportType;
class CGasAdsSample;
class CVXButtonField;
class CVXCheckListBoxField;
class CVXViewFrame;
struct zEvent;

class CDFTReportEditor : public CVXIEditor, public CModelSpecChangeNotify {
public:
    CDFTReportEditor(unsigned int templateId, CDFTReportType& report, CVXViewFrame* frame);
    ~CDFTReportEditor() override;

    // The base initialisation, the model editor told the report's kind, the page list filled.
    bool InitFields() override;
    // One item per page, checked while the page is on; raises no events.
    void FillPageList();
    // Stores the path (empty: none) as the dual sample, shows it and starts over.
    void SetDualSample(const CStr& path);
    // The dual model and the dual sample's buttons and labels follow whether there is one.
    void EnableDualControls(const CGasAdsSample* sample);

    // The model changed: the fits are thrown away and recalculated (Recalculate).
    int NotifyModelChanged() override;
    // The user's smoothing value changed: its candidate is thrown away.
    int NotifyValueChanged() override;
    // Nothing here: the interactive page computes again.
    virtual void Recalculate() {}

    int OnEditPressureRange(zEvent* event);
    int OnPageSelected(zEvent* event);
    int OnPageChecked(zEvent* event);
    int OnEditPage(zEvent* event);
    int OnChooseDualSample(zEvent* event);
    int OnClearDualSample(zEvent* event);
    int OnOpenDualSample(zEvent* event);

    CDFTReportType& GetReport() const { return m_report; }
    CVXCheckListBoxField* GetPageList() const { return m_pageList; }
    CDFTModelSpecEdit* GetModelEditor() const { return m_modelEditor; }
    CDFTModelSpecEdit* GetDualModelEditor() const { return m_dualModelEditor; }
    CDFTRegularizationEdit* GetRegularizationEditor() const { return m_regularizationEditor; }

protected:
    // Asks the user for the dual sample file; false when cancelled.
    virtual bool ChooseDualSampleFile(CStr& path);
    bool HasControl(int controlId) const;

private:
    void AddDualSampleFields();
    void ShowDualDescription(const CGasAdsSample* sample);

    CVXCheckListBoxField* m_pageList = nullptr;     // the view owns the fields
    CVXButtonField* m_pageButton = nullptr;
    CVXButtonField* m_openDualButton = nullptr;
    CVXButtonField* m_clearDualButton = nullptr;
    CDFTReportType& m_report;
    CDFTRegularizationEdit* m_regularizationEditor = nullptr;  // the view owns the sub-editors
    CDFTModelSpecEdit* m_dualModelEditor = nullptr;
    CDFTModelSpecEdit* m_modelEditor = nullptr;
};
