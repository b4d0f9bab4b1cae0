/*
 * Turns a report's settings into a finished model in small steps: whoever drives the task calls
 * Run on the pointer the last call returned, until it gets null. Longer work comes as a sub-step
 * in m_subStep, which must run to its end before the state moves on. The samples have to be built
 * before a page is written, because header, chart and table all read the built list. The same task
 * serves a normal run, which ends in Output, and MakeAgain, which drives it in a loop and takes
 * the model's contents instead.
 */
#include "spc/report/SPCPrint.h"

#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "sample/base/SampleShellHooks.h"
#include "spc/report/SPCBuildTable.h"
#include "spc/report/SPCReport.h"
#include "spc/variables/SPCVarTable.h"

namespace {

constexpr const char16_t* kOutputName = u"SPCReport";

}  // namespace

CSPCPrint::CSPCPrint(std::unique_ptr<CSPCReport> report, std::shared_ptr<CReportModel> model)
    : m_report(std::move(report)), m_model(std::move(model))
{
    // Destination 0 is the screen; the test has to match the one in Output that decides whether
    // the report can be made again.
    if (m_report->destination.GetDestination() != 0)
        m_model->SetTitle(CStr(kPageTitle));
    else
        m_model->SetTitle(CStr(LoadFormat(kWindowTitle) % CStr(m_report->GetReportName()).ToWide()));
}

CSPCPrint::~CSPCPrint()
{
    // Reached with a sub-step only when the task is dropped midway; a finished one has already
    // left the pointer null.
    if (m_subStep)
        m_subStep->Release();
}

bool CSPCPrint::StepSubStep()
{
    // Run may return the same step, another one or null, so the old pointer must be replaced by
    // the result and not used again. No sub-step at all counts as finished, which lets a state
    // pass straight on when there was nothing to run.
    if (m_subStep)
        m_subStep = m_subStep->Run();
    return m_subStep == nullptr;
}

CInteruptFunc* CSPCPrint::Run()
{
    CSPCReport& report = *m_report;
    switch (m_state) {
    case 0: {
        report.samples.RefreshFromDirectory();
        // The table holds clones of the chart's own variables, each keeping its class.
        CSPCVarTable variables(true);
        int sortKind = 0;
        report.GetReportVariables(variables, sortKind);
        // The local variable table ends with this state, before the first build step runs. The
        // released step belongs to m_subStep from here on.
        m_subStep = report.samples
                        .PrepareBuild(variables, sortKind, report.recalculate != 0, report.writeRecalculated != 0,
                                      report.GetVarList())
                        .release();
        m_state = 1;
        return this;
    }
    case 1:
        if (StepSubStep())
            m_state = 2;
        return this;
    case 2:
        m_chartPage = m_model->AddReportType(CStr(kPageTitle));
        report.samples.WriteHeader(*m_chartPage, report.showTitle != 0, report.title, report.showLogo != 0,
                                   report.logoFile, report.logoHeight.GetValue(), report.logoWidth.GetValue());
        // A chart that draws everything at once returns null here, and state 3 then moves on at
        // its first call.
        m_subStep = report.GenerateReport(*m_chartPage, *m_model);
        m_state = 3;
        return this;
    case 3:
        if (StepSubStep())
            m_state = report.dataTable != 0 ? 4 : 6;
        return this;
    case 4:
        m_tablePage = m_model->AddReportType(CStr(report.GetReportName()));
        report.samples.WriteHeader(*m_tablePage, report.showTitle != 0, report.title, report.showLogo != 0,
                                   report.logoFile, report.logoHeight.GetValue(), report.logoWidth.GetValue());
        report.samples.WriteDataTable(*m_tablePage, *m_model, nullptr, report.title);
        m_state = 5;
        return this;
    case 5:
        if (StepSubStep())
            m_state = 6;
        return this;
    // State 6 lands here.
    default:
        if (!m_remaking)
            Output();
        // The report, its samples and this task's hold on the model go with it, so nothing may
        // touch a member after this; the null result tells the driver to stop.
        delete this;
        return nullptr;
    }
}

bool CSPCPrint::MakeAgain(const CSPCReport& settings, CReportModel& fresh)
{
    // Checked before anything is built, so a missing sample file leaves the fresh model as it was.
    const auto& files = settings.samples.GetFiles();
    for (std::uint16_t i = 0; i < files.GetCount(); ++i)
        if (!files[i].Exists())
            return false;
    std::unique_ptr<CSPCReport> copy = settings.CopyUnbound();
    if (!copy)
        return false;
    // Shared with the task, so the model survives when the last step deletes the task.
    auto made = std::make_shared<CReportModel>();
    auto* task = new CSPCPrint(std::move(copy), made);
    // Has to be set before the loop, or the last step would send the remade report to the output
    // as well.
    task->m_remaking = true;
    // Each step returns the task until the last, which deletes it.
    for (CInteruptFunc* step = task; step != nullptr;)
        step = step->Run();
    fresh.SwapContents(*made);
    return true;
}

void CSPCPrint::Output()
{
    // The first sample's specification supplies the folder and only its name is replaced. With no
    // samples the specification is empty and the warning branch is taken without asking for the
    // folder.
    const auto& files = m_report->samples.GetFiles();
    CFileSpec output = files.GetCount() > 0 ? files[0] : CFileSpec();
    if (!files.GetCount() || !output.DirectoryExists()) {
        CLogMessage().Warning(CStr(LoadFormat(kNoFolder) % output.GetDirectory().ToWide()));
        return;
    }
    output.SetName(CStr(kOutputName));
    if (m_report->destination.GetDestination() == 0) {
        // The same samples as now, also where the report takes the folder's samples.
        std::shared_ptr<CSPCReport> settings = m_report->CopyUnbound();
        if (settings) {
            settings->samples.SetAllSamples(false);
            // The model keeps this function after the task is gone, so it captures the settings
            // copy by shared pointer and nothing of the task itself.
            m_model->SetRemaker([settings](CReportModel& fresh) { return MakeAgain(*settings, fresh); });
        }
    }
    if (const SampleReportOutput& send = GetSampleReportOutput())
        send(m_model, &m_report->destination, output);
}
