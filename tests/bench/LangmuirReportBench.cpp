// The Langmuir report as a sample's report run makes it, over isotherms of 1,000 points:
// - the whole report (the run and its three pages into a report model) well under 1 ms;
// - the run over the sample and 25 overlay files under 5 ms; the run with its pages drawing
//   every overlay is measured as well.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "platform/ProgramFolder.h"
#include "reports/fits/LangmuirReportType.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsSample.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr std::uint16_t kPoints = 1000;
constexpr int kOverlays = 25;

CFileSpec SpecOf(const std::filesystem::path& path)
{
    return CFileSpec(CStr::FromUtf8(path.string()));
}

double LangmuirQuantity(double p) { return 50.0 * 0.05 * p / (1.0 + 0.05 * p); }

// Sample files with their own Langmuir options, each with an isotherm of 1,000 points in a
// list of the report's isotherms.
class CLangmuirBenchData {
public:
    explicit CLangmuirBenchData(int files)
        : m_subsystem(CStr(u"4850"), Settings(), Settings())
    {
        m_subsystem.BuildDirectoryInfoTable();
        SetFileSubsystem(&m_subsystem);
        for (int file = 0; file < files; ++file) {
            m_samples.push_back(CreateGasAdsSample(m_subsystem.GetFileManager(),
                                                   SpecOf(m_folder / ("s" + std::to_string(file) + ".SMP")), 4));
            CReportListBase& reports = m_samples.back()->GetReportOptions()->GetReportList();
            if (reports.GetById(CLangmuirReportType::kReportNumber) == nullptr)
                reports.Add(new CLangmuirReportType(nullptr, 0));
            auto* langmuir =
                dynamic_cast<CLangmuirReportType*>(reports.GetById(CLangmuirReportType::kReportNumber));
            langmuir->SetDefaults();
            m_lists.push_back(std::make_unique<CTableReportList>());
            m_lists.back()->Add(langmuir);
            auto gad = std::make_unique<GAD>(m_samples.back().get(), *m_lists.back());
            for (std::uint16_t i = 0; i < kPoints; ++i) {
                const double p = 1.0 + 750.0 * i / kPoints;
                gad->Points.InsertRow(CPressureData(p, p / 760.0, LangmuirQuantity(p)), gad->Points.GetCount());
            }
            gad->AdsorptionCount = kPoints;
            gad->CrossSectionalArea = 0.162;
            isotherms.Insert(isotherms.GetCount(), std::move(gad));
        }
    }
    ~CLangmuirBenchData()
    {
        isotherms.Clear();
        m_samples.clear();
        SetFileSubsystem(nullptr);
    }

    GADList isotherms;

private:
    CFileSpec Settings() { return SpecOf(m_folder / "vestra.INI"); }

    CAdsorptiveLibraryGuard m_noLibrary;
    TempFolder m_folder;
    bool m_folderSet = (platform::SetProgramFolder(m_folder.Path(), "vestra"), true);
    CFileSubsystem m_subsystem;
    std::vector<std::unique_ptr<CGasAdsSample>> m_samples;
    std::vector<std::unique_ptr<CTableReportList>> m_lists;
};

// The report as the generator runs it: a fresh type, its run, then every page.
int RunReport(CLangmuirBenchData& data, unsigned int count, bool overlays)
{
    CLangmuirReportType report(nullptr, 0);
    report.SetDefaults();
    report.SetShowIsothermPlot(1);
    report.GetPlot(CLangmuirReportType::LangmuirPlot).showOverlays = overlays ? 1 : 0;
    report.GetPlot(CLangmuirReportType::IsothermPlot).showOverlays = overlays ? 1 : 0;
    CReportModel model;
    if (!report.DoInitReport(data.isotherms, count))
        return 0;
    const int pages = report.GetPageCount();
    CReportDataItemBase* last = nullptr;
    for (int page = 0; page < pages; ++page) {
        CReportTypeData* item = model.AddReportType(report.GetPageTitle(page));
        last = report.WritePage(page, model, item, data.isotherms, nullptr);
    }
    benchmark::DoNotOptimize(last);
    return pages;
}

void BM_LangmuirReportFullOverOneIsotherm(benchmark::State& state)
{
    CLangmuirBenchData data(1);
    int pages = 0;
    for (auto _ : state)
        pages = RunReport(data, 1, false);
    if (pages != 3)
        state.SkipWithError("the report did not run or did not write its three pages");
}
BENCHMARK(BM_LangmuirReportFullOverOneIsotherm)->Unit(benchmark::kMicrosecond);

void BM_LangmuirReportOverSampleAndTwentyFiveOverlays(benchmark::State& state)
{
    CLangmuirBenchData data(1 + kOverlays);
    int pages = 0;
    for (auto _ : state)
        pages = RunReport(data, 1 + kOverlays, true);
    if (pages != 3)
        state.SkipWithError("the report did not run or did not write its three pages");
}
BENCHMARK(BM_LangmuirReportOverSampleAndTwentyFiveOverlays)->Unit(benchmark::kMicrosecond);

void BM_LangmuirRunOverSampleAndTwentyFiveOverlays(benchmark::State& state)
{
    CLangmuirBenchData data(1 + kOverlays);
    CLangmuirReportType report(nullptr, 0);
    report.SetDefaults();
    report.GetPlot(CLangmuirReportType::LangmuirPlot).showOverlays = 1;
    bool good = true;
    for (auto _ : state)
        good = report.DoInitReport(data.isotherms, 1 + kOverlays) && good;
    if (!good || report.HasErrorPage())
        state.SkipWithError("the run did not fit every isotherm");
}
BENCHMARK(BM_LangmuirRunOverSampleAndTwentyFiveOverlays)->Unit(benchmark::kMicrosecond);

}  // namespace
