#include "scripting/gui/ScriptReportOutput.h"

#include <QApplication>

#include "core/files/FileSpec.h"
#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "reports/model/items/ReportModel.h"
#include "reports/output/gui/frame/OutputReport.h"
#include "scripting/report/ScriptReportDocument.h"
#include "scripting/report/ScriptReportModel.h"
#include "storage/reportservices/ReportDestRecord.h"

namespace {

constexpr unsigned int kNothingText = 1568;
constexpr std::uint16_t kScreen = 0;
constexpr const char16_t* kScriptReportPattern = u"*.PYRPT";

}  // namespace

bool RunScriptReport(QWidget* owner, IUDRScriptReportDocument& document)
{
    CFileSpec file = document.GetFileSpec();
    file.SetExtension(CStr(kScriptReportPattern));
    const CReportDest destination(kScreen, file, 0, 1, 0, 0);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::shared_ptr<CReportModel> model = MakeScriptReportModel(document);
    QApplication::restoreOverrideCursor();
    if (model->GetReportTypes().IsEmpty()) {
        CLogMessage().Warning(CStr(LoadFormat(kNothingText) % document.GetFileSpec().GetFullPath().ToWide()));
        return false;
    }
    OutputReport(owner, model, destination, document.GetFileSpec());
    return true;
}
