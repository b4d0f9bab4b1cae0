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
    if (m_report->destination.GetDestination() != 0)
        m_model->SetTitle(CStr(kPageTitle));
    else
        m_model->SetTitle(CStr(LoadFormat(kWindowTitle) % CStr(m_report->GetReportName()).ToWide()));
}

CSPCPrint::~CSPCPrint()
{
    if (m_subStep)
        m_subStep->Release();
}

bool CSPCPrint::StepSubStep()
{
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
    default:
        Output();
        delete this;
        return nullptr;
    }
}

void CSPCPrint::Output()
{
    const auto& files = m_report->samples.GetFiles();
    CFileSpec output = files.GetCount() > 0 ? files[0] : CFileSpec();
    if (!files.GetCount() || !output.DirectoryExists()) {
        CLogMessage().Warning(CStr(LoadFormat(kNoFolder) % output.GetDirectory().ToWide()));
        return;
    }
    output.SetName(CStr(kOutputName));
    if (const SampleReportOutput& send = GetSampleReportOutput())
        send(m_model, &m_report->destination, output);
}
