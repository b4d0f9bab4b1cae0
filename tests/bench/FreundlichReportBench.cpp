// The Freundlich report as a sample's report run makes it: the run and its three pages
// (results, log-log plot, isotherm) over a sample and 25 overlay files of 1,000 points
// each, under 5 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "platform/ProgramFolder.h"
#include "reports/fits/FreundlichReportType.h"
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

double FreundlichQuantity(double pressure) { return 2.5 * std::pow(pressure, 1.0 / 2.2); }

// Sample files with their own BET options, each with an isotherm of 1,000 points in a
// list of the report's isotherms.
class CFreundlichBenchData {
public:
    explicit CFreundlichBenchData(int files)
        : m_subsystem(CStr(u"4850"), Settings(), Settings())
    {
        m_subsystem.BuildDirectoryInfoTable();
        SetFileSubsystem(&m_subsystem);
        for (int file = 0; file < files; ++file) {
            m_samples.push_back(CreateGasAdsSample(m_subsystem.GetFileManager(),
                                                   SpecOf(m_folder / ("s" + std::to_string(file) + ".SMP")), 4));
            CReportListBase& reports = m_samples.back()->GetReportOptions()->GetReportList();
            if (reports.GetById(CFreundlichReportType::kReportNumber) == nullptr)
                reports.Add(new CFreundlichReportType(nullptr, 0));
            auto* own = dynamic_cast<CFreundlichReportType*>(reports.GetById(CFreundlichReportType::kReportNumber));
            m_lists.push_back(std::make_unique<CTableReportList>());
            m_lists.back()->Add(own);
            auto gad = std::make_unique<GAD>(m_samples.back().get(), *m_lists.back());
            for (std::uint16_t i = 0; i < kPoints; ++i) {
                const double x = 0.01 + 0.98 * i / kPoints;
                gad->Points.InsertRow(CPressureData(760.0 * x, x, FreundlichQuantity(760.0 * x)),
                                      gad->Points.GetCount());
            }
            gad->AdsorptionCount = kPoints;
            gad->CrossSectionalArea = 0.162;
            isotherms.Insert(isotherms.GetCount(), std::move(gad));
        }
    }
    ~CFreundlichBenchData()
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

void BM_FreundlichReportOverSampleAndTwentyFiveOverlays(benchmark::State& state)
{
    CFreundlichBenchData data(1 + kOverlays);
    int pages = 0;
    for (auto _ : state) {
        CFreundlichReportType report(nullptr, 0);
        report.showIsothermPlot = 1;
        report.freundlichPlot.SetFlag(CFreundlichReportType::kOverlayFlag, true);
        report.isothermPlot.SetFlag(CFreundlichReportType::kOverlayFlag, true);
        CReportModel model;
        if (!report.DoInitReport(data.isotherms, 1 + kOverlays))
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
BENCHMARK(BM_FreundlichReportOverSampleAndTwentyFiveOverlays)->Unit(benchmark::kMicrosecond);

}  // namespace
