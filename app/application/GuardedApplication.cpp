/*
 * Routes Qt event delivery through CBaseApp::DeliverGuarded, so a handler that throws counts as
 * not having handled its event.
 */
#include "app/application/GuardedApplication.h"

#include "app/application/BaseApp.h"

CGuardedApplication::CGuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool CGuardedApplication::notify(QObject* receiver, QEvent* event) {
    return CBaseApp::DeliverGuarded([&] { return QApplication::notify(receiver, event); });
}
