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
    SetSampleDocumentServices(services);
}
