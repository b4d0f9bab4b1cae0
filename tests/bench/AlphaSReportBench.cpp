// The alpha-s report as a sample's report run makes it, over isotherms of 1,000 points
// against a reference of 2,500 points: the whole report (the run and its two pages, with
// overlays drawn) over the sample and 25 overlay files under 5 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "platform/ProgramFolder.h"
#include "reports/fits/AlphaSReportType.h"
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
constexpr int kReferencePoints = 2500;

CFileSpec SpecOf(const std::filesystem::path& path)
{
    return CFileSpec(CStr::FromUtf8(path.string()));
}

double BETQuantity(double x) { return 120.0 * 60.0 * x / ((1.0 - x) * (1.0 + 119.0 * x)); }

// Sample files with their own alpha-s options, each with an isotherm of 1,000 points in a
// list of the report's isotherms.
class CAlphaSBenchData {
public:
    explicit CAlphaSBenchData(int files)
        : m_subsystem(CStr(u"4850"), Settings(), Settings())
    {
        m_subsystem.BuildDirectoryInfoTable();
        SetFileSubsystem(&m_subsystem);
        for (int file = 0; file < files; ++file) {
            m_samples.push_back(CreateGasAdsSample(m_subsystem.GetFileManager(),
                                                   SpecOf(m_folder / ("s" + std::to_string(file) + ".SMP")), 4));
            CReportListBase& reports = m_samples.back()->GetReportOptions()->GetReportList();
            if (reports.GetById(CAlphaSReportType::kReportNumber) == nullptr)
                reports.Add(new CAlphaSReportType(nullptr, 0));
            auto* alphaS = dynamic_cast<CAlphaSReportType*>(reports.GetById(CAlphaSReportType::kReportNumber));
            alphaS->SetDefaults();
            // The reference: 2,500 points of the BET curve over the sample's span.
            alphaS->GetReferenceTable().SetSize(0);
            for (int i = 0; i < kReferencePoints; ++i) {
                const double x = 0.005 + 0.99 * i / (kReferencePoints - 1);
                alphaS->AppendReferencePoint(CVXPoint(x, BETQuantity(x) / BETQuantity(0.4)));
            }
            alphaS->SetFitRange(0.3, 1.2);
            alphaS->SetSurfaceArea(200.0);
            m_lists.push_back(std::make_unique<CTableReportList>());
            m_lists.back()->Add(alphaS);
            auto gad = std::make_unique<GAD>(m_samples.back().get(), *m_lists.back());
            for (std::uint16_t i = 0; i < kPoints; ++i) {
                const double x = 0.01 + 0.98 * i / kPoints;
                gad->Points.InsertRow(CPressureData(760.0 * x, x, BETQuantity(x)), gad->Points.GetCount());
            }
            gad->AdsorptionCount = kPoints;
            gad->DensityFactor = 0.0015468;
            isotherms.Insert(isotherms.GetCount(), std::move(gad));
        }
    }
    ~CAlphaSBenchData()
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

void RunReport(benchmark::State& state, int files)
{
    CAlphaSBenchData data(files);
    int pages = 0;
    for (auto _ : state) {
        // The generator opens the report types afresh for every run.
        CAlphaSReportType report(nullptr, 0);
        report.SetDefaults();
        report.GetPlotData().SetFlag(kPlotInteractive, files > 1);
        CReportModel model;
        if (!report.DoInitReport(data.isotherms, static_cast<unsigned int>(report.GetDataItemCount(data.isotherms))))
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

void BM_AlphaSReportFullOverOneIsotherm(benchmark::State& state) { RunReport(state, 1); }
BENCHMARK(BM_AlphaSReportFullOverOneIsotherm)->Unit(benchmark::kMicrosecond);

void BM_AlphaSReportFullOverSampleAndTwentyFiveOverlays(benchmark::State& state) { RunReport(state, 1 + kOverlays); }
BENCHMARK(BM_AlphaSReportFullOverSampleAndTwentyFiveOverlays)->Unit(benchmark::kMicrosecond);

}  // namespace
