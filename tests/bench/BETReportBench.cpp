// The BET report as a sample's report run makes it, over isotherms of 1,000 points:
// - the whole report (the run and its three pages into a report model) well under 1 ms;
// - the run alone over the sample and 25 overlay files under 2 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "calc/BETCalculation.h"
#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "platform/ProgramFolder.h"
#include "reports/fits/BETReportType.h"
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

double BETQuantity(double x) { return 120.0 * 60.0 * x / ((1.0 - x) * (1.0 + 119.0 * x)); }

// Sample files with their own BET options, each with an isotherm of 1,000 points in a
// list of the report's isotherms.
class CBETBenchData {
public:
    explicit CBETBenchData(int files)
        : m_subsystem(CStr(u"4850"), Settings(), Settings())
    {
        m_subsystem.BuildDirectoryInfoTable();
        SetFileSubsystem(&m_subsystem);
        for (int file = 0; file < files; ++file) {
            m_samples.push_back(CreateGasAdsSample(m_subsystem.GetFileManager(),
                                                   SpecOf(m_folder / ("s" + std::to_string(file) + ".SMP")), 4));
            CReportListBase& reports = m_samples.back()->GetReportOptions()->GetReportList();
            if (reports.GetById(CBETReportType::kReportNumber) == nullptr)
                reports.Add(new CBETReportType(nullptr, 0));
            auto* bet = dynamic_cast<CBETReportType*>(reports.GetById(CBETReportType::kReportNumber));
            bet->SetDefaults();
            m_lists.push_back(std::make_unique<CTableReportList>());
            m_lists.back()->Add(bet);
            auto gad = std::make_unique<GAD>(m_samples.back().get(), *m_lists.back());
            for (std::uint16_t i = 0; i < kPoints; ++i) {
                const double x = 0.01 + 0.98 * i / kPoints;
                gad->Points.InsertRow(CPressureData(760.0 * x, x, BETQuantity(x)), gad->Points.GetCount());
            }
            gad->AdsorptionCount = kPoints;
            gad->CrossSectionalArea = 0.162;
            isotherms.Insert(isotherms.GetCount(), std::move(gad));
        }
    }
    ~CBETBenchData()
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

void BM_BETReportFullOverOneIsotherm(benchmark::State& state)
{
    CBETBenchData data(1);
    int pages = 0;
    for (auto _ : state) {
        // The generator opens the report types afresh for every run.
        CBETReportType report(nullptr, 0);
        report.SetDefaults();
        report.SetPageFlag(CBETReportType::IsothermPlot, 1);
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
    if (pages != 3)
        state.SkipWithError("the report did not run or did not write its three pages");
}
BENCHMARK(BM_BETReportFullOverOneIsotherm)->Unit(benchmark::kMicrosecond);

void BM_BETRunOverSampleAndTwentyFiveOverlays(benchmark::State& state)
{
    CBETBenchData data(1 + kOverlays);
    CBETReportType report(nullptr, 0);
    report.SetDefaults();
    report.SetGraphFlag(CBETReportType::Overlay, 1);
    bool good = true;
    for (auto _ : state)
        good = report.DoInitReport(data.isotherms, 1 + kOverlays) && good;
    if (!good || report.GetCalculation(kOverlays).status != 4)
        state.SkipWithError("the run did not compute every isotherm");
}
BENCHMARK(BM_BETRunOverSampleAndTwentyFiveOverlays)->Unit(benchmark::kMicrosecond);

}  // namespace
