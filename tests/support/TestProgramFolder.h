#pragma once
// The common body of the test mains: the test locale, GoogleTest's own arguments and a
// temporary program folder (with its own registry file, autostart folder and user
// configuration folder) for the whole run, so that no test ever touches the user's. Returns
// the result of running every test.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

#include "platform/ProgramFolder.h"
#include "platform/Registry.h"
#include "platform/RunOnce.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestEnvironment.h"

inline int RunAllTestsInTempProgramFolder(int& argc, char** argv) {
    TakeTheBuildsTestEnvironment();
    std::setlocale(LC_ALL, "C.UTF-8");
    ::testing::InitGoogleTest(&argc, argv);
    TempFolder programFolder;
    platform::SetProgramFolder(programFolder.Path(), "vestra");
    platform::SetRegistryFile(programFolder.Path() / "registry.ini");
    platform::SetAutostartFolder(programFolder.Path() / "autostart");
    // Qt keeps its own settings there (the file dialog's columns, folders and history):
    // shared with the user and with other runs, they would carry one run's state into the next.
    ::setenv("XDG_CONFIG_HOME", (programFolder.Path() / "config").c_str(), 1);
    return RUN_ALL_TESTS();
}
