#pragma once
// CMPEditor: the options page of the MP micropore report: the thickness curve (Halsey or
// Harkins-Jura) with its equation's editor, the pressure range, and the list of the
// report's parts (the table and four plots) whose check marks choose what is printed and
// whose items open the column dialog or a plot's editor. Every field writes straight into
// the report type; the snapshot taken when the editor is made puts it back on Cancel.

#include "core/units/BaseUnitsNotify.h"
#include "storage/gui/editors/VXIEditor.h"

class CMPMethodReportType;
class CVXCheckListBoxField;
struct zEvent;

class CMPEditor : public CVXIEditor, public CBaseUnitsNotify {
public:
    static constexpr int kThicknessFirst = 11140;
    static constexpr int kThicknessLast = 11141;
    static constexpr int kThicknessButton = 11010;
    static constexpr int kPressureRange = 11020;
    static constexpr int kOpenPart = 11011;
    static constexpr int kPartList = 11007;
    // The parts: the table and the four plots.
    static constexpr int kPartCount = 5;

    CMPEditor(unsigned int templateId, CMPMethodReportType& report, CVXViewFrame* frame);
    ~CMPEditor() override;

    // Refills the part list, keeping its selection; each item carries its part number.
    void RebuildPartList();
    // The toggled item's part takes its check mark. 0.
    int OnPartChecked(zEvent* event);
    // Opens the selected part: the column dialog or a plot's editor. 0.
    int OnOpenPart(zEvent* event);
    void OpenPart(int part);
    // Opens the chosen thickness equation's editor, or brings it forward. 0.
    int OnEditThickness(zEvent* event);
    // Item texts carry unit labels.
    void OnUnitsChanged() override;
    void OnUnitChanged(const CUnitsType& type, std::uint16_t choice) override;

    CMPMethodReportType& GetReport() const { return m_report; }
    CVXCheckListBoxField* GetPartList() const { return m_partList; }

private:
    int OnPressureRange(zEvent* event);

    CMPMethodReportType& m_report;
    CVXCheckListBoxField* m_partList = nullptr;
};
