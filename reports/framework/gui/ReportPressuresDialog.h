#pragma once
// The report pressure-range dialogs. CReportPressuresDialog edits a report's pressure
// range and, over the sample's isotherm points, which points this report leaves out;
// without isotherm data only the range. CReportPressuresDialogBET also edits the BET
// report's interpolation table and the switch that turns it on, and fills the table from
// preset sets. Both write straight into the objects they are given: the caller keeps the
// snapshots that undo a cancelled dialog.

#include <cstdint>

#include "ui/dialogs/MessageFormDlg.h"

class CPressureRange;
class CPressureTable;
class CReportInterpTableSubEditor;
class CReportPressuresSubEdit;
class GAD;
struct zEvent;

class CReportPressuresDialog : public CMessageFormDlg {
public:
    static constexpr unsigned int kTemplate = 5175;
    static constexpr int kMinimumId = 12921;
    static constexpr int kMinimumLabelId = 12922;
    static constexpr int kMaximumId = 12923;
    static constexpr int kMaximumLabelId = 12924;

    CReportPressuresDialog(QWidget* parent, unsigned int templateId, GAD* isotherm, std::uint16_t reportNumber,
                           const CStr& title, CPressureRange& range);
    ~CReportPressuresDialog() override;

    bool InitFields() override;

    CReportPressuresSubEdit* GetPointsEditor() const { return m_points; }
    CPressureRange& GetRange() const { return m_range; }
    // Whether the points grid shows high-pressure absolute pressures.
    bool IsHighPressure() const { return m_highPressure; }

private:
    CPressureRange& m_range;
    CReportPressuresSubEdit* m_points = nullptr;
    bool m_highPressure = false;
};

class CReportPressuresDialogBET : public CReportPressuresDialog {
public:
    static constexpr unsigned int kTemplate = 5173;
    static constexpr int kSwitchId = 11434;
    static constexpr int kInsertId = 2162;
    static constexpr int kDeleteId = 2164;
    static constexpr int kClearId = 2163;
    static constexpr int kAppendId = 2160;
    static constexpr int kPresetId = 11553;

    CReportPressuresDialogBET(QWidget* parent, unsigned int templateId, GAD* isotherm, std::uint16_t reportNumber,
                              const CStr& title, CPressureRange& range, CPressureTable& table,
                              std::uint16_t& tableSwitch);
    ~CReportPressuresDialogBET() override;

    bool InitFields() override;

    CReportInterpTableSubEditor* GetTableEditor() const { return m_table; }
    // The grid, its row buttons and the preset button, by the switch.
    void EnableTableEditor(bool enable);

private:
    int OnSwitchClicked(zEvent* event);
    int OnPresetClicked(zEvent* event);

    CPressureTable& m_interpolation;
    std::uint16_t& m_switch;
    CReportInterpTableSubEditor* m_table = nullptr;
};
