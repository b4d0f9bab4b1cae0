#include "scripting/report/ScriptReportModel.h"

#include "core/files/FileSpec.h"
#include "core/time/TimeStamp.h"
#include "platform/VersionInfo.h"
#include "reports/model/header/ReportHeaderData.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/reporttypes/Report.h"
#include "scripting/report/ScriptReportDocument.h"
#include "scripting/report/UDRReportItems.h"
#include "scripting/report/UserDefReportType.h"
#include "scripting/controls/UDRControlSet.h"
#include "scripting/udr/UDROutput.h"
#include "scripting/udr/UDRScript.h"

namespace {

constexpr unsigned int kScriptReportTitleText = 2656;
constexpr unsigned int kDateRow = 2209;
constexpr int kTitlePathLength = 54;

// Busy for the lifetime of the run, also when it ends early.
class CBusy {
public:
    explicit CBusy(IUDRScriptReportDocument& document) : m_document(document) { m_document.SetBusy(true); }
    ~CBusy() { m_document.SetBusy(false); }
    CBusy(const CBusy&) = delete;
    CBusy& operator=(const CBusy&) = delete;

private:
    IUDRScriptReportDocument& m_document;
};

void FillHeader(CReportHeaderData& header, SUDRControlSet& controls)
{
    header.SetTitle(controls.GetReportTitle());
    header.ShowTitle(controls.GetShowTitle());
    header.SetLogoFile(controls.GetBitmapFile());
    header.ShowLogo(controls.GetShowBitmap());
    header.SetLogoSize(controls.GetBitmapHeight(), controls.GetBitmapWidth());
    header.SetProgramName(CStr::FromUtf8(VESTRA_PRODUCT_NAME));
    CTimeStamp now;
    header.AddParameter(CStr(kDateRow), now.GetDateTimeText());
}

}  // namespace

std::shared_ptr<CReportModel> MakeScriptReportModel(IUDRScriptReportDocument& document)
{
    auto model = std::make_shared<CReportModel>();
    model->SetTitle(CStr(kScriptReportTitleText) + document.GetFileSpec().GetCompactPath(kTitlePathLength));
    const std::shared_ptr<CUDRScript> job = document.PrepareScript();
    bool ran = false;
    {
        CBusy busy(document);
        // The document is the script: its file names both.
        const CStr fileName = document.GetFileSpec().GetFileName();
        ran = CUserDefReportType::RunSingleScript(document.GetReport(), job, fileName, fileName);
    }
    // A failed run writes its first output: the error table when the interpreter is missing.
    const std::shared_ptr<CUDRSubReport> output[] = {job ? job->GetOutput() : nullptr};
    const UDROutputLists lists(output, output[0] ? 1 : 0);
    const int count = ran ? UDROutputCount(lists) : 1;
    SUDRControlSet noControls;
    for (int i = 0; i < count; ++i) {
        CReportTypeData* report = model->AddReportType(UDROutputDisplayName(lists, i));
        if (report == nullptr)
            continue;
        CReportDataItemBase* previous = nullptr;
        if (CReportHeaderData* header = report->AddHeaderItem()) {
            FillHeader(*header, job ? job->SecondControls() : noControls);
            previous = header;
        }
        WriteUDROutputItem(document.GetReport(), UDROutputAt(lists, i), *model, report, previous);
    }
    return model;
}
