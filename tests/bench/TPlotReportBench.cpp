// The t-plot report as a sample's report run makes it, with the BET report of each file as
// the source of the total area, over isotherms of 1,000 points:
// - the whole report (the run and its pages into a report model) well under 1 ms;
// - the run and pages over the sample and 25 overlay files under 5 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "platform/ProgramFolder.h"
#include "reports/fits/BETReportType.h"
#include "reports/fits/TPlotReportType.h"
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

// A BET isotherm with C 100 and a monolayer of 50 cm3/g STP.
double BETQuantity(double x) { return 50.0 * 100.0 * x / ((1.0 - x) * (1.0 + 99.0 * x)); }

// Sample files with their own BET and t-plot options, each with an isotherm of 1,000
// points in a list of the report's isotherms.
class CTPlotBenchData {
public:
    explicit CTPlotBenchData(int files)
        : m_subsystem(CStr(u"4850"), Settings(), Settings())
    {
        m_subsystem.BuildDirectoryInfoTable();
        SetFileSubsystem(&m_subsystem);
        for (int file = 0; file < files; ++file) {
            m_samples.push_back(CreateGasAdsSample(m_subsystem.GetFileManager(),
                                                   SpecOf(m_folder / ("s" + std::to_string(file) + ".SMP")), 4));
            CReportListBase& reports = m_samples.back()->GetReportOptions()->GetReportList();
            if (reports.GetById(103) == nullptr)
                reports.Add(new CBETReportType(nullptr, 0));
            if (reports.GetById(CTPlotReportType::kReportNumber) == nullptr)
                reports.Add(new CTPlotReportType(nullptr, 0));
            auto* bet = dynamic_cast<CBETReportType*>(reports.GetById(103));
            auto* tPlot = dynamic_cast<CTPlotReportType*>(reports.GetById(CTPlotReportType::kReportNumber));
            bet->SetDefaults();
            tPlot->SetDefaults();
            m_lists.push_back(std::make_unique<CTableReportList>());
            m_lists.back()->Add(bet);
            m_lists.back()->Add(tPlot);
            auto gad = std::make_unique<GAD>(m_samples.back().get(), *m_lists.back());
            for (std::uint16_t i = 0; i < kPoints; ++i) {
                const double x = 0.01 + 0.98 * i / kPoints;
                gad->Points.InsertRow(CPressureData(760.0 * x, x, BETQuantity(x)), gad->Points.GetCount());
            }
            gad->AdsorptionCount = kPoints;
            gad->CrossSectionalArea = 0.162;
            gad->DensityFactor = 0.0015468;
            isotherms.Insert(isotherms.GetCount(), std::move(gad));
        }
    }
    ~CTPlotBenchData()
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

// The report as the generator runs it: a fresh type with BET as the area source, its run,
// then every page.
int RunReport(CTPlotBenchData& data, unsigned int count, bool overlays)
{
    CTPlotReportType report(nullptr, 0);
    report.SetDefaults();
    report.SetAreaSource(CTPlotReportType::BETArea);
    report.GetPlotData().SetFlag(kPlotInteractive, overlays);
    CReportModel model;
    if (!report.DoInitReport(data.isotherms, count) || report.HasErrorPage())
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

void BM_TPlotReportFullOverOneIsotherm(benchmark::State& state)
{
    CTPlotBenchData data(1);
    int pages = 0;
    for (auto _ : state)
        pages = RunReport(data, 1, false);
    if (pages != 2)
        state.SkipWithError("the report did not run cleanly or did not write its two pages");
}
BENCHMARK(BM_TPlotReportFullOverOneIsotherm)->Unit(benchmark::kMicrosecond);

void BM_TPlotReportOverSampleAndTwentyFiveOverlays(benchmark::State& state)
{
    CTPlotBenchData data(1 + kOverlays);
    int pages = 0;
    for (auto _ : state)
        pages = RunReport(data, 1 + kOverlays, true);
    if (pages != 2)
        state.SkipWithError("the report did not run cleanly or did not write its two pages");
}
BENCHMARK(BM_TPlotReportOverSampleAndTwentyFiveOverlays)->Unit(benchmark::kMicrosecond);

}  // namespace
