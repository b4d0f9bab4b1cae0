#pragma once
// The program's QApplication: every event is delivered under the application's
// last-chance error handling, so an exception in one handler is reported (message 3034)
// and the program goes on.

#include <QApplication>

class CGuardedApplication : public QApplication {
public:
    CGuardedApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
