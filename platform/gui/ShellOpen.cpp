#include "platform/gui/ShellOpen.h"

#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QUrl>

namespace platform {
namespace {

class DesktopOpener : public IShellOpener {
public:
    bool OpenWithDefaultProgram(const QUrl& url) override { return QDesktopServices::openUrl(url); }
    bool StartProgram(const QString& program, const QStringList& arguments, const QString& workingFolder) override
    {
        return QProcess::startDetached(program, arguments, workingFolder);
    }
};

IShellOpener* g_opener = nullptr;

IShellOpener& Opener()
{
    static DesktopOpener desktop;
    return g_opener ? *g_opener : desktop;
}

// The wait cursor for as long as the desktop is being asked; none without a GUI.
class WaitCursor {
public:
    WaitCursor() : m_shown(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
    {
        if (m_shown)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WaitCursor()
    {
        if (m_shown)
            QGuiApplication::restoreOverrideCursor();
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    bool m_shown;
};

// A web address has a scheme of more than one letter ("C:" would be a drive); "file:"
// addresses are local paths.
bool IsWebAddress(const QUrl& url)
{
    return url.isValid() && url.scheme().size() > 1 && !url.isLocalFile();
}

int OpenLocal(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QFileInfo(info.absolutePath()).isDir() ? kShellFileNotFound : kShellPathNotFound;
    if (info.isFile() && info.isExecutable()) {
        return Opener().StartProgram(info.absoluteFilePath(), {}, info.absolutePath()) ? kShellOpened
                                                                                      : kShellAccessDenied;
    }
    return Opener().OpenWithDefaultProgram(QUrl::fromLocalFile(info.absoluteFilePath())) ? kShellOpened
                                                                                          : kShellNoAssociation;
}

}  // namespace

void SetShellOpener(IShellOpener* opener)
{
    g_opener = opener;
}

int ShellOpen(const QString& target)
{
    if (target.trimmed().isEmpty())
        return kShellFileNotFound;
    const WaitCursor wait;
    // Only a text with a scheme is read as an address; a path stays a path even when it
    // holds '%' or '#'.
    if (!QDir::isAbsolutePath(target)) {
        const QUrl url(target, QUrl::StrictMode);
        if (url.isLocalFile())
            return OpenLocal(url.toLocalFile());
        if (IsWebAddress(url))
            return Opener().OpenWithDefaultProgram(url) ? kShellOpened : kShellNoAssociation;
    }
    return OpenLocal(target);
}

}  // namespace platform
