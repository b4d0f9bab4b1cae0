#pragma once
// The one Qt application object the window benches share: made offscreen by the first that
// needs it and kept to the end of the process.

#include <QApplication>
#include <cstdlib>

inline void EnsureGuiApplication()
{
    if (QApplication::instance() != nullptr)
        return;
    static int argc = 1;
    static char name[] = "vestra_bench";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    new QApplication(argc, argv);
}
