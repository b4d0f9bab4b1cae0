// Test main of the GUI test executables: a QApplication on the offscreen platform and a
// program folder of their own.
#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>
#include <cstdlib>

#include "platform/ProgramFolder.h"
#include "platform/Registry.h"
#include "tests/support/TempFolder.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    std::setlocale(LC_ALL, "C.UTF-8");
    ::testing::InitGoogleTest(&argc, argv);
    TempFolder programFolder;
    platform::SetProgramFolder(programFolder.Path(), "vestra");
    platform::SetRegistryFile(programFolder.Path() / "registry.ini");
    return RUN_ALL_TESTS();
}
