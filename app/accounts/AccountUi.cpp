/*
 * Gives the account check a credential dialog over the parent window and a one-shot timer driven
 * by Qt's event loop.
 */
#include "app/accounts/AccountUi.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <utility>

#include "app/accounts/AccountInfo.h"
#include "app/accounts/CredentialDialog.h"

void InstallAccountUi(CAccountInfo& info, QWidget* dialogParent)
{
    // The check receives only a raw pointer, so this static keeps the dialog alive after the
    // function returns.
    static std::unique_ptr<CCredentialDialog> dialog;
    dialog = std::make_unique<CCredentialDialog>(dialogParent);
    info.SetCredentialPrompt(dialog.get());
    info.SetOneShotTimer([](unsigned int milliseconds, std::function<void()> callback) {
        // A later start replaces the pending check, as restarting a one-shot timer does.
        static QPointer<QTimer> timer;
        if (!timer) {
            timer = new QTimer();
            timer->setSingleShot(true);
            timer->setTimerType(Qt::VeryCoarseTimer);
        }
        // Without this, every start would add a connection and one timeout would run the earlier
        // callbacks too.
        QObject::disconnect(timer, nullptr, nullptr, nullptr);
        QObject::connect(timer, &QTimer::timeout, timer, std::move(callback));
        timer->start(static_cast<int>(milliseconds));
    });
}
