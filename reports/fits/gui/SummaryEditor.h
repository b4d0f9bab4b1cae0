#pragma once
// CSummaryEditor: the options page of the summary report: one check box per summary item
// and section, the relative pressures of the two single-point pore volumes, the four
// pass/fail tests (each switched on by its box and set up in its own dialog) and the
// buttons that select or clear every item. Fields write straight into the report type;
// the snapshot taken when the editor is made puts the options back on Cancel.

#include <cstdint>
#include <vector>

#include "storage/gui/editors/VXIEditor.h"

class CSummaryReportType;
class CVXViewFrame;
struct zEvent;

class CSummaryEditor : public CVXIEditor {
public:
    static constexpr int kSelectAll = 11547;
    static constexpr int kClearAll = 11548;
    static constexpr int kFirstTestSwitch = 11566;
    static constexpr int kFirstTestButton = 11552;
    static constexpr int kDualModelItem = 11556;
    // Option flags: the micropore items are offered, the DFT dual model is not.
    static constexpr int kMicroporeOption = 1;
    static constexpr int kNoDualModelOption = 14;

    CSummaryEditor(CSummaryReportType& report, CVXViewFrame* frame);
    ~CSummaryEditor() override;

    int OnSelectAll(zEvent* event);
    int OnClearAll(zEvent* event);
    // Runs the pass/fail dialog of the entry; a cancelled dialog leaves the entry as it was.
    int OnEditTest(zEvent* event);
    // What the buttons do with test k: true when the dialog was left with OK.
    bool EditTest(int test);

    CSummaryReportType& GetReport() const { return m_report; }

protected:
    // The pass/fail dialog of the test, modal; whether it was left with OK.
    virtual bool RunTestDialog(int test);

private:
    void SelectAll(std::uint16_t value);
    void ShowTestCaption(int test);

    CSummaryReportType& m_report;
};
