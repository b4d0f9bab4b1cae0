#pragma once
// CSPCControlEdit: the control chart's editor (template 1141): the three graphs (each
// button opens the graph's editor, the text beside it names the graph's variable), the
// sample order, and the shared part of the SPC reports. OK needs a graph with a variable
// (message 2643) and sample files or the all-samples flag (message 2644); Cancel puts
// the destination back.

#include "ui/dialogs/MessageFormDlg.h"

class CSPCControl;
class CSPCReportSubEdit;
struct zEvent;

class CSPCControlEdit : public CMessageFormDlg {
public:
    static constexpr unsigned int kTemplate = 1141;
    static constexpr unsigned int kNoVariableMessage = 2643;
    static constexpr unsigned int kNoSampleMessage = 2644;
    enum : int {
        kFirstSortId = 1332,
        kLastSortId = 1336,
        kUnusedId = 1343,
    };
    static constexpr int kGraphButtons[3] = {1271, 1285, 1301};
    static constexpr int kGraphTexts[3] = {1317, 1321, 1324};

    CSPCControlEdit(QWidget* parent, CSPCControl& report);
    ~CSPCControlEdit() override;

    // Runs the graph's editor, then names the graphs' variables again.
    void EditGraph(int index);
    CSPCReportSubEdit* GetReportSubEdit() const { return m_reportEdit; }

    void OnCancel() override;

protected:
    bool OnInitDialog() override;
    bool CanCloseOnOK() override;

private:
    int OnGraphButton(zEvent* event);
    void ShowGraphVariables();

    CSPCControl& m_report;
    CSPCReportSubEdit* m_reportEdit;
};
