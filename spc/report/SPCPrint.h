#pragma once
// CSPCPrint: the calculation step that builds one SPC report and sends it out: it fills
// the sample list through the build table, one sample per step, writes the chart page
// and, when asked, the data-table page, then hands the model to the report output with
// the destination, as "SPCReport" beside the first sample. Without an existing folder
// there it warns (2645) instead. It owns the report and deletes itself and it at the end.
// States: 0 prepare, 1 build, 2 chart page, 3 chart steps, 4 table page, 5 table steps,
// 6 output. A report shown on the screen is made again, from a copy of its settings and
// the samples it charted, when the user chooses other units.

#include <memory>

#include "core/calcqueue/InteruptFunc.h"

class CReportModel;
class CReportTypeData;
class CSPCReport;

class CSPCPrint : public CInteruptFunc {
public:
    static constexpr unsigned int kPageTitle = 2321;
    static constexpr unsigned int kWindowTitle = 2322;  // %1% the report name
    static constexpr unsigned int kNoFolder = 2645;     // %1% the folder

    // Titles the model by the destination: 2321 for printer or file, else 2322.
    CSPCPrint(std::unique_ptr<CSPCReport> report, std::shared_ptr<CReportModel> model);
    ~CSPCPrint() override;

    CInteruptFunc* Run() override;

    // The report made again from the settings into the fresh model, all its steps at once
    // and without output; false when a sample it charted is gone.
    static bool MakeAgain(const CSPCReport& settings, CReportModel& fresh);

    int GetState() const { return m_state; }

private:
    // Runs the sub-step once; true when it has finished.
    bool StepSubStep();
    void Output();

    int m_state = 0;
    std::unique_ptr<CSPCReport> m_report;
    CInteruptFunc* m_subStep = nullptr;
    CReportTypeData* m_chartPage = nullptr;
    CReportTypeData* m_tablePage = nullptr;
    std::shared_ptr<CReportModel> m_model;
    bool m_remaking = false;
};
