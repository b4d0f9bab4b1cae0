#pragma once
// CBJHEditor: the options page of the BJH and Dollimore-Heal reports: the thickness
// curve, the pore-size range, the BJH pore fraction and correction, the smoothing and the
// direction of the cumulative data, and the list of the report's parts (the tabular
// report and six plots) whose check marks choose what is written and whose items open
// their editors. Every field writes straight into the report type; the snapshot taken
// when the editor is made puts the options back on Cancel.

#include "core/units/BaseUnitsNotify.h"
#include "storage/gui/editors/VXIEditor.h"

class CBJHBaseReportType;
class CVXCheckListBoxField;
struct zEvent;

class CBJHEditor : public CVXIEditor, public CBaseUnitsNotify {
public:
    // The item list: item 0 the tabular report, items 1 to 6 the plots.
    static constexpr int kItemCount = 7;

    CBJHEditor(unsigned int templateId, CBJHBaseReportType& report, CVXViewFrame* frame);
    ~CBJHEditor() override;

    // Refills the item list (names follow the plots' data kinds), keeping its selection.
    void FillItemList();
    // Opens the editor of the item (0 tabular, 1 to 6 plot), or brings its window forward.
    void OpenItem(int item);
    // Opens the adsorbate property factors, or brings their window forward.
    void OpenAdsorbateEditor();
    // Opens the selected thickness curve's equation editor.
    void OpenThicknessEditor();
    // Says in the window's message line when the chosen user curve has fewer than two
    // points; clears the message otherwise.
    void ShowThicknessCurveNotice();

    // The pore-dimension unit relabels the item list.
    void OnUnitChanged(const CUnitsType& type, std::uint16_t choice) override;
    void OnUnitsChanged() override {}

    CBJHBaseReportType& GetReport() const { return m_report; }
    CVXCheckListBoxField* GetItemList() const { return m_itemList; }

private:
    bool HasControl(int controlId) const;
    void AddOptionFields();
    void AddButtons();
    int OnOptionChanged(zEvent* event);
    int OnItemChecked(zEvent* event);
    int OnOpenItem(zEvent* event);
    int OnAdsorbate(zEvent* event);
    int OnThickness(zEvent* event);
    int OnPressureRange(zEvent* event);

    CBJHBaseReportType& m_report;
    CStr m_containerCaption;
    unsigned int m_editorTemplateId;
    CVXCheckListBoxField* m_itemList = nullptr;  // the view owns it
};
