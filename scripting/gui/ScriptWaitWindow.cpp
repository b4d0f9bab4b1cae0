#include "scripting/gui/ScriptWaitWindow.h"

#include "core/text/Format.h"
#include "core/gui/QtText.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include <memory>

namespace {

constexpr double kShowAfterSeconds = 1.0;
constexpr unsigned int kLabelText = 33503;
constexpr unsigned int kCancelText = 33504;
constexpr unsigned int kWaitWindowTitleText = 33505;

}  // namespace

ScriptWaitPump MakeScriptWaitPump(const CStr& scriptName) {
    auto window = std::shared_ptr<QProgressDialog>();
    return [window, scriptName](double waited) mutable {
        if (!window && waited >= kShowAfterSeconds) {
            window = std::make_shared<QProgressDialog>();
            window->setWindowTitle(ToQString(CStr(kWaitWindowTitleText)));
            window->setLabelText(ToQString(CStr(LoadFormat(kLabelText) % scriptName.ToWide())));
            window->setCancelButtonText(ToQString(CStr(kCancelText)));
            window->setRange(0, 0);  // no measure of progress: a busy bar
            window->setWindowModality(Qt::ApplicationModal);
            window->setMinimumDuration(0);
            window->show();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return window && window->wasCanceled();
    };
}

void InstallScriptWaitWindow() {
    ScriptWaitWindowMakerHook() = &MakeScriptWaitPump;
}
