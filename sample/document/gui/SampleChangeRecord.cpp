#include "sample/document/gui/SampleChangeRecord.h"

#include "storage/reportservices/ReportDestRecord.h"
#include "sample/base/SampleBase.h"
#include "sample/base/SampleReports.h"
#include "sample/base/SampleShellHooks.h"
#include "sample/document/GasAdsDefaultSample.h"
#include "sample/document/GasAdsMethod.h"
#include "sample/document/GasAdsSample.h"
#include "sample/log/SampleLog.h"
#include "sample/meta/DescribeSection.h"
#include "storage/gui/container/ContainerServices.h"

namespace {

// The reports' header note of a run that did not complete.
constexpr unsigned kIncompleteRunNote = 37741;

}  // namespace

void InstallSampleChangeRecord()
{
    RegisterSectionChangeRecord<CGasAdsSample>();
    RegisterSectionChangeRecord<CGasAdsMethod>();
    RegisterSectionChangeRecord<CGasAdsDefaultSample>();

    SSampleDocumentServices services = GetSampleDocumentServices();
    if (!services.offersReportPages)
        // Every sample document (gas adsorption, service test) shows its reports.
        services.offersReportPages = [](CCoordSubset& document) {
            return dynamic_cast<CSampleBase*>(&document) != nullptr;
        };
    if (!services.addLogEntry)
        services.addLogEntry = [](CCoordSubset& document, const CTimeStamp& time, const CStr& text) {
            auto* sample = dynamic_cast<CSampleBase*>(&document);
            if (sample && sample->GetSampleLog())
                sample->GetSampleLog()->AddEntry(time, text);
        };
    if (!services.showSampleReports)
        services.showSampleReports = [](const CFileSpec& file, IReportDestEditing& destination) {
            OpenAndShowSampleReports(file, dynamic_cast<CReportDest*>(&destination), true);
        };
    if (!services.canShowSampleReports)
        services.canShowSampleReports = [] { return static_cast<bool>(GetSampleReportOutput()); };
    if (!services.windowNote)
        // A sample whose analysis did not complete says so on every page of its window, in
        // the words of its reports' header.
        services.windowNote = [](CCoordSubset& document) {
            const auto* sample = dynamic_cast<CSampleBase*>(&document);
            return sample && sample->GetState() == CSampleBase::kIncompleteState ? CStr(kIncompleteRunNote) : CStr();
        };
    SetSampleDocumentServices(services);
}
