#pragma once
// The print dialog of a report window (template 1022): one row per report of the model, in
// model order, of which the user chooses those to print. It opens with the reports the
// frame shows chosen; OK with no row chosen warns and stays open.

#include <QDialog>
#include <memory>

#include "reports/output/gui/view/RSysView.h"

class QTreeWidget;

namespace platform {
class DialogTemplateInstance;
}

class CRSPrintDlg : public QDialog {
public:
    static constexpr unsigned int kTemplate = 1022;
    static constexpr int kListId = 1008;
    static constexpr int kSelectAllId = 1009;
    static constexpr int kDeselectAllId = 1010;
    static constexpr int kSelectShownId = 1011;
    static constexpr int kSelectCurrentId = 1013;
    static constexpr int kOkId = 1;
    static constexpr int kCancelId = 2;

    explicit CRSPrintDlg(CRSysView* view);
    ~CRSPrintDlg() override;

    void SelectAll();
    void DeselectAll();
    // The reports the frame shows.
    void SelectShown();
    // The report in the view's splitter.
    void SelectCurrent();
    // Takes the chosen rows and closes; with none, warns and stays open.
    void OnOK();

    // The chosen reports, (index among the chosen rows, name) in row order.
    const CSelectedReportList& GetChosenReports() const { return m_chosen; }
    QTreeWidget* GetList() const { return m_list; }

private:
    void Build();
    // Selects the rows whose report passes the test, after clearing every row.
    template <class Test>
    void SelectOnly(Test test);

    CRSysView* m_view;
    std::unique_ptr<platform::DialogTemplateInstance> m_instance;
    QTreeWidget* m_list = nullptr;
    CSelectedReportList m_chosen;
};
