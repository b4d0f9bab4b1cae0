#include "app/mainframe/UserTool.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include "core/files/FileSpec.h"
#include "core/gui/QtText.h"
#include "core/log/LogMessage.h"
#include "core/text/Format.h"

namespace {

constexpr unsigned kCannotOpenTarget = 1402;
constexpr unsigned kNoProgramForFile = 3699;

}  // namespace

bool LaunchUserTool(const CFileSpec& tool)
{
    const QString path = ToQString(tool.GetFullPath());
    const QFileInfo info(path);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool started = false;
    CStr reason;
    if (info.isFile() && info.isExecutable()) {
        QProcess process;
        process.setProgram(info.absoluteFilePath());
        process.setWorkingDirectory(info.absolutePath());
        started = process.startDetached();
        if (!started)
            reason = FromQString(process.errorString());
    } else {
        started = info.exists() && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
        if (!started)
            reason = CStr(kNoProgramForFile);
    }
    QApplication::restoreOverrideCursor();
    if (!started)
        CLogMessage().Warning(CStr(LoadFormat(kCannotOpenTarget) % tool.GetFullPath() % reason));
    return started;
}
