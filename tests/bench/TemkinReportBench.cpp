// The Temkin report as a sample's report run makes it, over a sample and 25 overlay
// files of 1,000 points each: the run and its three pages with every overlay's curves
// into a report model, under 5 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "platform/ProgramFolder.h"
#include "reports/fits/TemkinReportType.h"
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

double TemkinQuantity(double p) { return 8.0 * std::log(0.5 * p); }

// Sample files with their own Temkin options, each with an isotherm of 1,000 points (5 to
// 700 mmHg) in a list of the report's isotherms.
class CTemkinBenchData {
public:
    explicit CTemkinBenchData(int files)
        : m_subsystem(CStr(u"4850"), Settings(), Settings())
    {
        m_subsystem.BuildDirectoryInfoTable();
        SetFileSubsystem(&m_subsystem);
        for (int file = 0; file < files; ++file) {
            m_samples.push_back(CreateGasAdsSample(m_subsystem.GetFileManager(),
                                                   SpecOf(m_folder / ("s" + std::to_string(file) + ".SMP")), 4));
            CReportListBase& reports = m_samples.back()->GetReportOptions()->GetReportList();
            if (reports.GetById(CTemkinReportType::kReportNumber) == nullptr)
                reports.Add(new CTemkinReportType(nullptr, 0));
            auto* temkin = dynamic_cast<CTemkinReportType*>(reports.GetById(CTemkinReportType::kReportNumber));
            temkin->SetDefaults();
            temkin->temkinPlot.SetFlag(kPlotInteractive, true);
            temkin->showIsothermPlot = 1;
            m_lists.push_back(std::make_unique<CTableReportList>());
            m_lists.back()->Add(temkin);
            auto gad = std::make_unique<GAD>(m_samples.back().get(), *m_lists.back());
            for (std::uint16_t i = 0; i < kPoints; ++i) {
                const double p = 5.0 + 695.0 * i / kPoints;
                gad->Points.InsertRow(CPressureData(p, p / 760.0, TemkinQuantity(p)), gad->Points.GetCount());
            }
            gad->AdsorptionCount = kPoints;
            gad->AnalysisTemperature = 77.35;
            isotherms.Insert(isotherms.GetCount(), std::move(gad));
        }
    }
    ~CTemkinBenchData()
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

void BM_TemkinReportOverSampleAndTwentyFiveOverlays(benchmark::State& state)
{
    CTemkinBenchData data(1 + kOverlays);
    auto* report = dynamic_cast<CTemkinReportType*>(
        data.isotherms.GetAt(0)->GetReportType(CTemkinReportType::kReportNumber));
    int pages = 0;
    for (auto _ : state) {
        CReportModel model;
        if (!report->DoInitReport(data.isotherms, 1 + kOverlays))
            break;
        pages = report->GetPageCount();
        CReportDataItemBase* last = nullptr;
        for (int page = 0; page < pages; ++page) {
            CReportTypeData* item = model.AddReportType(report->GetPageTitle(page));
            last = report->WritePage(page, model, item, data.isotherms, nullptr);
        }
        benchmark::DoNotOptimize(last);
    }
    if (pages != 3)
        state.SkipWithError("the report did not run or did not write its three pages");
}
BENCHMARK(BM_TemkinReportOverSampleAndTwentyFiveOverlays)->Unit(benchmark::kMicrosecond);

}  // namespace
