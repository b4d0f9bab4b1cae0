#pragma once
// CScrRptLogView: the window of a run's log report: the sample log as a report table in
// a report window of its own ("SVT Log Report Model"), written again whenever the log
// gains an entry. Without a sample log the window stays empty.

#include <memory>

#include <QRect>

#include "reports/model/items/ReportModel.h"
#include "reports/output/gui/pages/ReportTypeWin.h"
#include "sample/log/SampleLogListeners.h"
#include "ui/frames/VXDrawView.h"

class CReportTypeData;
class CScrRptLog;

class CScrRptLogView : public CVXDrawView, public ISampleLogObserver {
public:
    CScrRptLogView(CVXViewFrame* host, const QRect& rect, const CScrRptLog& report, CSampleLog* sampleLog);
    ~CScrRptLogView() override;

    void OnSampleLogUpdate(CSampleLog& log) override;
    void Draw(QPainter& painter) override;
    void OnViewSize(int type, int cx, int cy) override;

    CReportModel& GetModel() { return m_model; }
    CReportTypeData* GetPage() const { return m_page; }

private:
    // Writes the log's entries on a fresh page when it holds any.
    void Fill();

    std::unique_ptr<CReportTypeWin> m_window;
    CReportModel m_model;
    CReportTypeData* m_page = nullptr;
    CSampleLog* m_sampleLog;
    const CScrRptLog& m_report;
};
