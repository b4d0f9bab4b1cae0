// The summary page with a BET report over a sample of 1,000 points (under 2 ms), and
// the single-point rows of the single-point dialog (under 200 us).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "platform/ProgramFolder.h"
#include "reports/fits/BETReportType.h"
#include "reports/fits/SummaryReportType.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportParamTable.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsSample.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr std::uint16_t kPoints = 1000;

CFileSpec SpecOf(const std::filesystem::path& path) { return CFileSpec(CStr::FromUtf8(path.string())); }

double Quantity(double x) { return 120.0 * 60.0 * x / ((1.0 - x) * (1.0 + 119.0 * x)); }

// One sample file with a BET report and an isotherm of 1,000 adsorption points.
class CSummaryBenchData {
public:
    CSummaryBenchData() : m_subsystem(CStr(u"4850"), Settings(), Settings())
    {
        m_subsystem.BuildDirectoryInfoTable();
        SetFileSubsystem(&m_subsystem);
        m_sample = CreateGasAdsSample(m_subsystem.GetFileManager(), SpecOf(m_folder / "s.SMP"), 4);
        CReportListBase& reports = m_sample->GetReportOptions()->GetReportList();
        if (reports.GetById(CBETReportType::kReportNumber) == nullptr)
            reports.Add(new CBETReportType(nullptr, 0));
        auto* bet = dynamic_cast<CBETReportType*>(reports.GetById(CBETReportType::kReportNumber));
        bet->SetDefaults();
        m_list.Add(bet);
        auto gad = std::make_unique<GAD>(m_sample.get(), m_list);
        for (std::uint16_t i = 0; i < kPoints; ++i) {
            const double x = 0.01 + 0.98 * i / kPoints;
            gad->Points.InsertRow(CPressureData(760.0 * x, x, Quantity(x)), gad->Points.GetCount());
        }
        gad->AdsorptionCount = kPoints;
        gad->CrossSectionalArea = 0.162;
        gad->DensityFactor = 0.0015468;
        isotherms.Insert(0, std::move(gad));
    }
    ~CSummaryBenchData()
    {
        isotherms.Clear();
        m_sample.reset();
        SetFileSubsystem(nullptr);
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

void BM_SummaryPageWithBETOverAThousandPoints(benchmark::State& state)
{
    CSummaryBenchData data;
    CSummaryReportType summary(nullptr, 0);
    summary.SetDefaults();
    summary.reportFlag = 1;
    summary.SelectItemsOfReport(CBETReportType::kReportNumber);
    summary.showAveragePoreWidth = 1;
    summary.showNanoparticleSize = 1;
    summary.passFail[0].testOn = 1;
    summary.passFail[0].item = CSummaryPassFail::BETSurfaceArea;
    std::size_t items = 0;
    for (auto _ : state) {
        CReportModel model;
        CReportTypeData* page = model.AddReportType(summary.GetPageTitle(0));
        benchmark::DoNotOptimize(summary.WritePage(0, model, page, data.isotherms, nullptr));
        items = page->GetItems().GetCount();
    }
    if (items < 4)
        state.SkipWithError("the page did not write its tables");
}
BENCHMARK(BM_SummaryPageWithBETOverAThousandPoints)->Unit(benchmark::kMicrosecond);

void BM_SummaryWriteSinglePointDetails(benchmark::State& state)
{
    CSummaryBenchData data;
    CSummaryReportType summary(nullptr, 0);
    summary.SetDefaults();
    summary.SelectItemsOfReport(CBETReportType::kReportNumber);
    summary.showSinglePointAdsorptionVolume = 1;
    summary.showSinglePointDesorptionVolume = 1;
    for (auto _ : state) {
        // A fresh model each time, so the data-set columns do not pile up.
        CReportModel model;
        CReportTypeData* page = model.AddReportType(CStr(u"Single point"));
        CReportDataItemBase* slot = nullptr;
        CReportParamTable table(page, &slot, CStr(u"Single point"), 75, 775, model);
        summary.WriteSinglePointDetails(table, data.isotherms);
        benchmark::DoNotOptimize(slot);
    }
}
BENCHMARK(BM_SummaryWriteSinglePointDetails)->Unit(benchmark::kMicrosecond);

}  // namespace
