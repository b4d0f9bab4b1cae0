/*
 * Builds sample files in a temporary folder and writes a report's pages over their isotherms.
 * Constructing the fixture sets the program folder and installs its file subsystem for the whole
 * process, so two fixtures must not be alive at once. AddFile then makes a sample, a list of
 * chosen reports and a GAD based on both, and puts the GAD into the public isotherms list. A bench
 * runs its report on that list first and passes both to WriteReportPages afterwards.
 */
#include "tests/bench/ReportBenchFiles.h"

#include <benchmark/benchmark.h>

#include <string>

#include "conditions/tables/TableReportList.h"
#include "platform/ProgramFolder.h"
#include "reports/framework/ReportType.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsSample.h"
#include "sample/reportopt/GasAdsReportOpt.h"

namespace {

CFileSpec SpecOf(const std::filesystem::path& path) { return CFileSpec(CStr::FromUtf8(path.string())); }

}  // namespace

// The comma expression sets the program folder during member initialisation: after m_folder exists
// and before m_subsystem is constructed. This rests on the order in which the members are
// declared.
CReportBenchFiles::CReportBenchFiles()
    : m_folderSet((platform::SetProgramFolder(m_folder.Path(), "vestra"), true)),
      m_subsystem(CStr(u"4850"), SpecOf(m_folder.Path() / "vestra.INI"), SpecOf(m_folder.Path() / "vestra.INI"))
{
    m_subsystem.BuildDirectoryInfoTable();
    SetFileSubsystem(&m_subsystem);
}

// The isotherms are declared first and would otherwise be destroyed last, after the samples and
// lists they were made from. The samples go while the subsystem whose file manager created them
// still exists, and the global pointer is cleared before that subsystem is destroyed.
CReportBenchFiles::~CReportBenchFiles()
{
    isotherms.Clear();
    m_samples.clear();
    SetFileSubsystem(nullptr);
}

GAD& CReportBenchFiles::AddFile(
    const std::function<std::vector<CReportType*>(CReportListBase&)>& chooseReports, int points,
    const std::function<CPressureData(int)>& pointAt)
{
    const std::string name = "s" + std::to_string(m_samples.size()) + ".SMP";
    m_samples.push_back(CreateGasAdsSample(m_subsystem.GetFileManager(), SpecOf(m_folder.Path() / name), 4));
    m_lists.push_back(std::make_unique<CTableReportList>());
    for (CReportType* report : chooseReports(m_samples.back()->GetReportOptions()->GetReportList()))
        m_lists.back()->Add(report);
    auto gad = std::make_unique<GAD>(m_samples.back().get(), *m_lists.back());
    for (int i = 0; i < points; ++i)
        gad->Points.InsertRow(pointAt(i), gad->Points.GetCount());
    // The count is stored in 16 bits, so points must not exceed 65,535.
    gad->AdsorptionCount = static_cast<std::uint16_t>(points);
    // Taken before the move, which leaves gad null.
    GAD& added = *gad;
    isotherms.Insert(isotherms.GetCount(), std::move(gad));
    return added;
}

CPressureData PointAtRelative(double x, double q) { return CPressureData(760.0 * x, x, q); }

int WriteReportPages(CReportType& report, GADList& isotherms)
{
    CReportModel model;
    const int pages = report.GetPageCount();
    CReportDataItemBase* last = nullptr;
    for (int page = 0; page < pages; ++page) {
        CReportTypeData* item = model.AddReportType(report.GetPageTitle(page));
        last = report.WritePage(page, model, item, isotherms, nullptr);
    }
    benchmark::DoNotOptimize(last);
    return pages;
}
