// Test main of the headless test executables: a program folder of their own, never the user's.
#include <gtest/gtest.h>

#include <clocale>

#include "platform/ProgramFolder.h"
#include "platform/Registry.h"
#include "tests/support/TempFolder.h"

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "C.UTF-8");
    ::testing::InitGoogleTest(&argc, argv);
    TempFolder programFolder;
    platform::SetProgramFolder(programFolder.Path(), "vestra");
    platform::SetRegistryFile(programFolder.Path() / "registry.ini");
    return RUN_ALL_TESTS();
}
