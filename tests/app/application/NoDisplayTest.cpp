// The program started where no display can be opened: Qt's start-up failure is not a crash
// of the program, so it says so in one plain line and ends with an error code, leaving no
// crash dump. Runs the built program itself, as `make run` does.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <filesystem>
#include <system_error>

#include "app/StartUp.h"
#include "core/gui/QtText.h"
#include "core/text/Str.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace fs = std::filesystem;

namespace {

// The program of this build: the tests sit in <build>/tests, the program in <build>/bin.
fs::path BuiltProgram() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "bin" / "vestra";
}

}  // namespace

TEST(NoDisplay, TheProgramSaysSoInOneLineAndLeavesNoCrashDump) {
    const fs::path built = BuiltProgram();
    ASSERT_TRUE(fs::exists(built)) << built << " is not built";
    // A copy of its own: the program folder, with its "Log", is the executable's folder.
    TempFolder folder;
    const fs::path program = folder / "vestra";
    std::error_code linkError;
    fs::create_hard_link(built, program, linkError);
    if (linkError) {
        ASSERT_TRUE(fs::copy_file(built, program));
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.insert("QT_QPA_PLATFORM", "xcb");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QString::fromStdString(program.string()), {});
    ASSERT_TRUE(process.waitForFinished(120000));

    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(process.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()), ToQString(CStr(kNoDisplayMessage)) + "\n");
    EXPECT_FALSE(fs::exists(folder / "vestra.LOG"));  // nothing was started
    std::error_code listError;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder / "Log", listError))
        ADD_FAILURE() << "left in Log: " << entry.path().filename();
}

}  // namespace VESTRA_TEST_FILE
