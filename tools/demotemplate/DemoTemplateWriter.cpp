#include "tools/demotemplate/DemoTemplateWriter.h"

#include <memory>
#include <system_error>

#include "core/files/FileSpec.h"
#include "scripts/ScriptsLibrary.h"
#include "scripts/editing/AnlScript.h"
#include "scripts/steps/RepeatStartStep.h"
#include "scripts/steps/StoreRecordingStep.h"
#include "service/ServiceLibrary.h"
#include "service/document/ScrAnalysisCond.h"
#include "service/document/ScrReportOpt.h"
#include "service/document/ScrSample.h"
#include "service/document/ScrSampleInfo.h"
#include "service/items/ScrRptGraph.h"
#include "service/items/ScrRptTable.h"
#include "service/reports/ScrRptData.h"
#include "service/reports/ScrRptList.h"
#include "service/reports/ScrRptLog.h"
#include "service/stats/ScrRpt1DStat.h"
#include "service/summary/ScrRptSummary.h"
#include "service/summary/ScrRptSummaryVar.h"
#include "service/summary/ScrSummarySubRpt.h"
#include "storage/manager/FileManager.h"

namespace demotemplate {

namespace {

constexpr std::int32_t kAnalyser = 0;
// The program's own name, which its file manager writes into every file it makes.
constexpr const char16_t* kProgramName = u"4850";

void FillInformation(CScrSampleInfo& info)
{
    info.m_codeText = CStr(kFileNameCode);
    info.SetDescription(1, CStr(u"Demo store"));
    info.m_comment = CStr(u"Stores 70 readings of three channels for the demo.");
}

// A counted repeat (once) around the store-recording steps.
void FillScript(CScrAnlScript& script)
{
    auto repeat = std::make_unique<CScrAnlRepeatStart>();
    std::unique_ptr<CScrAnlStep> stop = repeat->CreateClosingStep();
    script.InsertStep(std::move(repeat), script.GetStepCount());
    for (int i = 0; i < kStoreSteps; ++i) {
        auto store = std::make_unique<CScrAnlStoreRecording>();
        store->data.name = CStr(kRecordingName);
        for (const std::uint16_t channel : kChannels)
            store->data.flags[channel] = 1;
        store->RegisterRecording(script.GetRecordingRegistry());
        script.InsertStep(std::move(store), script.GetStepCount());
    }
    script.InsertStep(std::move(stop), script.GetStepCount());
}

std::unique_ptr<CScrRptItem> MakeTable()
{
    auto table = std::make_unique<CScrRptTable>(kAnalyser);
    table->title = CStr(u"Readings");
    table->kind.fill(CScrRptTable::kNone);
    table->column.fill(CScrRptTable::kNoColumn);
    table->kind[0] = CScrRptTable::kElapsedTime;
    for (std::size_t i = 0; i < std::size(kChannels); ++i) {
        table->kind[i + 1] = CScrRptTable::kRecorded;
        table->column[i + 1] = kChannels[i];
    }
    return table;
}

std::unique_ptr<CScrRptItem> MakeGraph()
{
    auto graph = std::make_unique<CScrRptGraph>(kAnalyser);
    graph->title = CStr(u"Readings against time");
    graph->xMode = CScrRptGraph::kElapsedTime;
    graph->lines = 1;
    graph->symbols = 1;
    for (std::size_t i = 0; i < std::size(kChannels); ++i) {
        graph->column[i + 1] = kChannels[i];
        graph->shown[i + 1] = 1;
    }
    return graph;
}

std::unique_ptr<CScrRptItem> MakeStatistics()
{
    auto stats = std::make_unique<CScrRpt1DStat>(kAnalyser);
    stats->settings.title = CStr(u"Manifold pressure statistics");
    stats->choice.column = kChannels[0];
    for (const int i : {kScr1DMean, kScr1DStdDev, kScr1DMinimum, kScr1DMaximum, kScr1DDuration})
        stats->settings.enabled[static_cast<std::size_t>(i)] = 1;
    return stats;
}

std::unique_ptr<CScrRpt> MakeDataReport()
{
    auto report = std::make_unique<CScrRptData>(kAnalyser);
    report->name = CStr(u"Readings");
    report->tableName = CStr(kRecordingName);
    report->InsertItem(0, MakeTable());
    report->InsertItem(1, MakeGraph());
    report->InsertItem(2, MakeStatistics());
    return report;
}

// One variable (the manifold pressure's mean) and one result over it.
std::unique_ptr<CScrRpt> MakeSummary()
{
    auto summary = std::make_unique<CScrRptSummary>(kAnalyser);
    auto variable = std::make_unique<CScrRptSummaryVar>(kAnalyser);
    variable->tableName = CStr(kRecordingName);
    variable->symbolName = CStr(u"P");
    variable->label = CStr(u"Mean manifold pressure");
    variable->precision = 4;
    variable->choice1D.column = kChannels[0];
    variable->stat1D = kScr1DMean;
    variable->summary = summary.get();
    summary->variables.push_back(std::move(variable));
    auto result = std::make_unique<CScrSummarySubRpt>(kAnalyser);
    result->title = CStr(u"Manifold pressure");
    result->resultName = CStr(u"Mean pressure");
    result->formula = CStr(u"P");
    result->precision = 4;
    result->summary = summary.get();
    summary->subReports.push_back(std::move(result));
    return summary;
}

void FillReports(CScrRptList& list)
{
    std::unique_ptr<CScrRpt> reports[] = {std::make_unique<CScrRptLog>(), MakeDataReport(), MakeSummary()};
    for (auto& report : reports)
        list.InsertAt(report, list.GetCount());
}

}  // namespace

std::string WriteDemoTemplate(const std::filesystem::path& folder)
{
    static const bool registered = [] {
        RegisterScriptsLibrary();
        RegisterServiceLibrary();
        return true;
    }();
    (void)registered;
    // Made in a work folder of its own (where the file layer also keeps its attribute
    // cache) and then moved into place, so that a failed write never leaves a half-made
    // template where the program looks for tests, and nothing else is left there.
    std::error_code error;
    const std::filesystem::path work = folder / ".demotemplate";
    const std::filesystem::path made = work / kTemplateFileName;
    std::filesystem::remove_all(work, error);
    std::filesystem::create_directories(work, error);
    std::string failure;
    {
        CFileManager files(CStr(kProgramName), true);
        CScrSample document(CScrServiceTestKind::kAnalyser, &files, CFileSpec(CStr::FromUtf8(made.string())), 10,
                            false);
        if (!document.IsOpen() || !document.IsComplete()) {
            failure = "cannot make " + made.string();
        } else {
            FillInformation(*document.GetSampleInfo());
            FillScript(document.GetAnalysisCond()->GetScript());
            FillReports(document.GetScrReportOpt()->GetList());
            if (document.Save(CFileSpec()) == 0)
                failure = "cannot write " + made.string();
        }
    }
    if (failure.empty()) {
        std::filesystem::rename(made, folder / kTemplateFileName, error);
        if (error)
            failure = "cannot move the template into " + folder.string() + ": " + error.message();
    }
    std::filesystem::remove_all(work, error);
    return failure;
}

}  // namespace demotemplate
