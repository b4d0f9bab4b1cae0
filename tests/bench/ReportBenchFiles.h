#pragma once
// Sample files for the report benches: a temporary program folder with its file
// subsystem, sample files each holding their own report options, and the list of
// isotherms a report run reads, as a sample's report run sees them.
#include <functional>
#include <memory>
#include <vector>

#include "conditions/points/PressureData.h"
#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/model/options/ReportList.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/support/TempFolder.h"

class CGasAdsSample;
class CReportType;
class CTableReportList;
class GAD;

class CReportBenchFiles {
public:
    CReportBenchFiles();
    ~CReportBenchFiles();
    CReportBenchFiles(const CReportBenchFiles&) = delete;
    CReportBenchFiles& operator=(const CReportBenchFiles&) = delete;

    // Adds a sample file: `chooseReports` picks, from the sample's own report list, the
    // types the run's list holds; its isotherm gets `points` adsorption points,
    // point i being `pointAt(i)`.
    GAD& AddFile(const std::function<std::vector<CReportType*>(CReportListBase&)>& chooseReports,
                 int points, const std::function<CPressureData(int)>& pointAt);

    GADList isotherms;

private:
    CAdsorptiveLibraryGuard m_noLibrary;
    TempFolder m_folder;
    bool m_folderSet;
    CFileSubsystem m_subsystem;
    std::vector<std::unique_ptr<CGasAdsSample>> m_samples;
    std::vector<std::unique_ptr<CTableReportList>> m_lists;
};

// The sample's own report of type T, added to its list when the list lacks it.
template <class T>
T& OwnReport(CReportListBase& reports)
{
    if (reports.GetById(T::kReportNumber) == nullptr)
        reports.Add(new T(nullptr, 0));
    return dynamic_cast<T&>(*reports.GetById(T::kReportNumber));
}

// Relative pressure i of `points` spread over 0.01 to 0.99.
inline double SpreadRelativePressure(int i, int points) { return 0.01 + 0.98 * i / points; }

// A point at relative pressure x (Po 760 mmHg) with quantity q.
CPressureData PointAtRelative(double x, double q);

// Every page of a report whose run has ended, written into a fresh report model as the
// generator writes them; answers the page count.
int WriteReportPages(CReportType& report, GADList& isotherms);
