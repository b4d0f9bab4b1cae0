#pragma once
// CSPCRegressionEdit: the regression chart's editor (template 1140): per axis (x, then
// y 1 to 3) a combo box over the report's variable list and the axis options, the
// label-points switch, and the shared part of the SPC reports. Any new choice in a combo
// box gives every axis its chosen variable at once. OK needs the x variable and a y
// variable (message 2643) and sample files or the all-samples flag (message 2644);
// Cancel puts the destination back.

#include <array>
#include <cstdint>

#include "ui/dialogs/MessageFormDlg.h"

class CSPCRegression;
class CSPCReportSubEdit;
struct zEvent;

class CSPCRegressionEdit : public CMessageFormDlg {
public:
    static constexpr unsigned int kTemplate = 1140;
    static constexpr unsigned int kNoVariableMessage = 2643;
    static constexpr unsigned int kNoSampleMessage = 2644;
    static constexpr int kLabelPointsId = 1357;
    static constexpr int kAxisFirstIds[4] = {1322, 1334, 1345, 1352};
    static constexpr int kComboIds[4] = {1272, 1273, 1274, 1275};

    CSPCRegressionEdit(QWidget* parent, CSPCRegression& report);
    ~CSPCRegressionEdit() override;

    CSPCReportSubEdit* GetReportSubEdit() const { return m_reportEdit; }
    const std::array<std::int32_t, 4>& GetSelections() const { return m_selected; }

    void OnCancel() override;

protected:
    bool OnInitDialog() override;
    bool CanCloseOnOK() override;

private:
    int OnVariableChosen(zEvent* event);
    // Every axis takes a clone of its chosen entry.
    void TakeVariables();

    CSPCRegression& m_report;
    CSPCReportSubEdit* m_reportEdit;
    std::array<std::int32_t, 4> m_selected{};
};
