#include "reports/output/gui/frame/OutputReport.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "core/files/FileSpec.h"
#include "core/log/DefaultNoQuestion.h"
#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "reports/model/items/ReportModel.h"
#include "reports/output/export/ReportOutputRun.h"
#include "reports/output/gui/frame/ReportFrame.h"
#include "reports/output/gui/view/RSysView.h"
#include "reports/output/gui/view/ReportFileMessages.h"
#include "storage/reportservices/ReportDestRecord.h"

namespace {

using NReportFileMessages::kReportFileNotice;
// "The file %1% exists already. Do you want to replace it?", Save As's question.
constexpr unsigned int kReplaceQuestion = 1502;

enum class EReplace { Write, Keep, EndRun };

// Yes replaces the file; No (the default) keeps it byte for byte; Cancel keeps it and ends
// the caller's run. Asked over the main window.
EReplace AskBeforeReplacing(const CFileSpec& file)
{
    if (!file.Exists())
        return EReplace::Write;
    const int answer = AskYesNoCancelDefaultNo(CStr(LoadFormat(kReplaceQuestion) % file.GetFullPath()));
    if (answer == CLogMessage::Yes)
        return EReplace::Write;
    return answer == CLogMessage::Cancel ? EReplace::EndRun : EReplace::Keep;
}

// The extension a file of the type gets; empty for the types that keep the name's own.
const char16_t* ExtensionOfType(std::uint16_t fileType)
{
    switch (fileType) {
    case kFileTypeReport:
        return u".REP";
    case kFileTypeSpreadsheet:
        return u".XLS";
    case kFileTypeXml:
        return u".XML";
    case kFileTypePdf:
        return u".PDF";
    case kFileTypeText:
        return u".TXT";
    case kFileTypeEcd:
        return u".ECD";
    default:
        return nullptr;
    }
}

// A "*" in the stem stands for the source file's stem, dots and all ("A 1.5" of "A 1.5.SMP":
// only the source's last extension goes); what follows the star goes.
void ReplaceStarInStem(CFileSpec& file, const CFileSpec& source)
{
    const CStr stem = file.GetName();
    const int star = stem.Find(u'*');
    if (star < 0)
        return;
    // SetName would take the stem of the text again and cut "A 1.5" to "A 1".
    file.SetNameFromPath(stem.Left(star) + source.GetName());
}

void ShowFrame(CReportFrame& frame)
{
    QMdiSubWindow* sub = frame.GetSubWindow();
    if (!sub) {
        frame.show();
        frame.raise();
        return;
    }
    sub->show();
    sub->raise();
    if (QMdiArea* area = sub->mdiArea())
        area->setActiveSubWindow(sub);
}

}  // namespace

bool MayWriteReportFile(const CFileSpec& file)
{
    return AskBeforeReplacing(file) == EReplace::Write;
}

CFileSpec MakeReportOutputFile(const CReportDest& destination, const CFileSpec& source)
{
    CFileSpec file;
    file.ResolveFrom(destination.GetFileSpec());
    ReplaceStarInStem(file, source);
    if (destination.GetDestination() == CReportFrame::kToFile)
        if (const char16_t* extension = ExtensionOfType(destination.GetFileType()))
            file.SetExtension(CStr(extension));
    return file;
}

EOutputRun OutputReport(QWidget* owner, std::shared_ptr<CReportModel> model, const CReportDest& destination,
                        const CFileSpec& source)
{
    return OutputReport(owner, std::move(model), destination, source, {});
}

EOutputRun OutputReport(QWidget* owner, std::shared_ptr<CReportModel> model, const CReportDest& destination,
                        const CFileSpec& source, const std::function<bool()>& made)
{
    const std::uint16_t where = destination.GetDestination();
    CFileSpec file = MakeReportOutputFile(destination, source);
    if (where == CReportFrame::kToFile)
        file = ClaimReportOutputFile(file, source);
    if (where == CReportFrame::kToFile && model) {
        // Asked before a frame is made: a kept file leaves nothing behind.
        const EReplace replace = AskBeforeReplacing(file);
        if (replace != EReplace::Write)
            return replace == EReplace::EndRun ? EOutputRun::End : EOutputRun::GoOn;
    }
    auto* frame = new CReportFrame;
    if (!frame->Create(owner, model, where))
        return EOutputRun::GoOn;
    if (made && !made()) {
        frame->PostClose();
        return EOutputRun::GoOn;
    }
    CRSysView* view = frame->GetView();

    if (where == CReportFrame::kToPrinter) {
        for (std::uint16_t copy = 0; copy < destination.GetCopies(); ++copy)
            view->Print();
    } else if (where == CReportFrame::kToFile) {
        if (destination.GetFileType() == kFileTypeReport && model->WarnOnReportFile())
            CLogMessage().Notice(kReportFileNotice, 1);
        view->Export(file);
    }

    if (where != CReportFrame::kToScreen) {
        // The frame closes once the message loop reaches the request, after the work.
        frame->PostClose();
    } else {
        file.SetExtension(CStr(u".REP"));
        frame->SetReportPath(file.GetFullPath());
        ShowFrame(*frame);
    }
    return EOutputRun::GoOn;
}
