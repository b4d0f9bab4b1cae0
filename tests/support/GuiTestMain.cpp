// Test main of the GUI test executables: a QApplication on the offscreen platform, made
// before anything else reads the arguments.
#include <QApplication>
#include <cstdlib>

#include "tests/support/TestEnvironment.h"
#include "tests/support/TestProgramFolder.h"

int main(int argc, char** argv) {
    TakeTheBuildsTestEnvironment();
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    return RunAllTestsInTempProgramFolder(argc, argv);
}
