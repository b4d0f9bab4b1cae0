#pragma once
// The benches share one process: the first that needs widgets makes the application
// object (offscreen unless a platform is set), and every later one uses it.
#include <QApplication>
#include <cstdlib>

inline void EnsureBenchApplication()
{
    if (QApplication::instance() != nullptr)
        return;
    static int argc = 1;
    static char name[] = "vestra_bench";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    new QApplication(argc, argv);  // kept to the end of the process: windows need widgets
}
