// The F-plot report over a sample of 1,000 points compared with a reference of 1,000
// points, both well under a millisecond:
// - the comparison alone (the run over the sample);
// - the whole report (the run and its table and graph pages into a report model).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "platform/ProgramFolder.h"
#include "reports/fits/FPlotReportType.h"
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

CFileSpec SpecOf(const std::filesystem::path& path) { return CFileSpec(CStr::FromUtf8(path.string())); }

double Quantity(double x) { return 120.0 * 60.0 * x / ((1.0 - x) * (1.0 + 119.0 * x)); }

// A sample file with its own F-plot options whose reference is 1,000 points of a
// slightly different isotherm, and the sample's isotherm of 1,000 points.
class CFPlotBenchData {
public:
    CFPlotBenchData()
        : m_subsystem(CStr(u"4850"), Settings(), Settings())
    {
        m_subsystem.BuildDirectoryInfoTable();
        SetFileSubsystem(&m_subsystem);
        m_sample = CreateGasAdsSample(m_subsystem.GetFileManager(), SpecOf(m_folder / "s.SMP"), 4);
        CReportListBase& reports = m_sample->GetReportOptions()->GetReportList();
        if (reports.GetById(CFPlotReportType::kReportNumber) == nullptr)
            reports.Add(new CFPlotReportType(nullptr, 0));
        auto* own = dynamic_cast<CFPlotReportType*>(reports.GetById(CFPlotReportType::kReportNumber));
        own->SetDefaults();
        m_list.Add(own);
        auto gad = std::make_unique<GAD>(m_sample.get(), m_list);
        for (std::uint16_t i = 0; i < kPoints; ++i) {
            const double x = 0.01 + 0.98 * i / kPoints;
            gad->Points.InsertRow(CPressureData(760.0 * x, x, Quantity(x)), gad->Points.GetCount());
        }
        gad->AdsorptionCount = kPoints;
        isotherms.Insert(0, std::move(gad));
    }
    ~CFPlotBenchData()
    {
        isotherms.Clear();
        m_sample.reset();
        SetFileSubsystem(nullptr);
    }

    // A report with the reference set, as the generator opens it.
    static void SetReference(CFPlotReportType& report)
    {
        report.SetReferenceFile(CFileSpec(CStr(u"/data/ref.SMP")));
        report.ClearReferencePoints();
        for (std::uint16_t i = 0; i < kPoints; ++i) {
            const double x = 0.005 + 0.99 * i / kPoints;
            report.AppendReferencePoint(x, 1.1 * Quantity(x));
        }
    }

    GADList isotherms;

private:
    CFileSpec Settings() { return SpecOf(m_folder / "vestra.INI"); }

    CAdsorptiveLibraryGuard m_noLibrary;
    TempFolder m_folder;
    bool m_folderSet = (platform::SetProgramFolder(m_folder.Path(), "vestra"), true);
    CFileSubsystem m_subsystem;
    std::unique_ptr<CGasAdsSample> m_sample;
    CTableReportList m_list;
};

void BM_FPlotComparisonOfOneThousandPoints(benchmark::State& state)
{
    CFPlotBenchData data;
    CFPlotReportType report(nullptr, 0);
    CFPlotBenchData::SetReference(report);
    bool good = true;
    for (auto _ : state)
        good = report.DoInitReport(data.isotherms, 1) && good;
    if (!good || report.GetComparisonPoints().size() != kPoints)
        state.SkipWithError("the comparison did not take every point");
}
BENCHMARK(BM_FPlotComparisonOfOneThousandPoints)->Unit(benchmark::kMicrosecond);

void BM_FPlotReportFull(benchmark::State& state)
{
    CFPlotBenchData data;
    int pages = 0;
    for (auto _ : state) {
        CFPlotReportType report(nullptr, 0);
        CFPlotBenchData::SetReference(report);
        CReportModel model;
        if (!report.DoInitReport(data.isotherms, 1))
            break;
        pages = report.GetPageCount();
        CReportDataItemBase* last = nullptr;
        for (int page = 0; page < pages; ++page) {
            CReportTypeData* item = model.AddReportType(report.GetPageTitle(page));
            last = report.WritePage(page, model, item, data.isotherms, nullptr);
        }
        benchmark::DoNotOptimize(last);
    }
    if (pages != 2)
        state.SkipWithError("the report did not run or did not write its two pages");
}
BENCHMARK(BM_FPlotReportFull)->Unit(benchmark::kMicrosecond);

}  // namespace
