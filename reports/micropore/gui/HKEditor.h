#pragma once
// CHKEditor: the options page of the Horvath-Kawazoe report: how the interaction
// parameter is obtained (computed from the physical parameters, shown, or entered), the
// pore geometry, the Cheng-Yang and smoothing switches, and the list of the report's parts
// (the table and two plots) whose check marks choose what is printed and whose items open
// the column dialog or a plot's editor. Every field writes straight into the report type;
// the snapshot taken when the editor is made puts the options back on Cancel.

#include "storage/gui/editors/VXIEditor.h"

class CHKReportType;
class CVXCheckListBoxField;
class CVXRadioField;
struct zEvent;

class CHKEditor : public CVXIEditor {
public:
    static constexpr int kIPFirst = 11204;
    static constexpr int kIPLast = 11205;
    static constexpr int kComputedIP = 11206;
    static constexpr int kComputedIPLabel = 11207;
    static constexpr int kEnteredIP = 11213;
    static constexpr int kEnteredIPPrompt = 11214;
    static constexpr int kAdsorptiveButton = 11032;
    static constexpr int kGeometryFirst = 11221;
    static constexpr int kGeometryLast = 11223;
    static constexpr int kChengYang = 11224;
    static constexpr int kSmooth = 11225;
    static constexpr int kPressureRange = 11020;
    static constexpr int kOpenPart = 11011;
    static constexpr int kPartList = 11007;
    // The parts: the table and the two plots.
    static constexpr int kTablePart = 0;
    static constexpr int kPartCount = 3;

    CHKEditor(unsigned int templateId, CHKReportType& report, CVXViewFrame* frame);
    ~CHKEditor() override;

    // The computed parameter of the adsorbent and adsorptive in use, "%8.2e".
    void ShowComputedIP();
    int OnIPSelection(zEvent* event);
    int OnAdsorptiveOptions(zEvent* event);
    // Refills the part list, keeping its selection; each item carries its part number.
    void RebuildPartList();
    // Opens the selected part: the column dialog or a plot's editor. 0.
    int OnOpenPart(zEvent* event);
    // The toggled item's part takes its check mark. 0, or 1 while the list is disabled.
    int OnPartChecked(zEvent* event);
    // Opens the part (0 table columns, 1 and 2 the plots).
    void OpenPart(int part);

    CHKReportType& GetReport() const { return m_report; }
    CVXCheckListBoxField* GetPartList() const { return m_partList; }

private:
    bool HasControl(int controlId) const;
    int OnOptionChanged(zEvent* event);
    int OnPressureRange(zEvent* event);
    int OnGeometry(zEvent* event);

    CHKReportType& m_report;
    CVXRadioField* m_ipChoice = nullptr;
    CVXCheckListBoxField* m_partList = nullptr;
};
