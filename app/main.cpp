// The program's entry point.
#include <QApplication>
#include <QMainWindow>
#include <filesystem>
#include <system_error>

#include "app/StartUp.h"
#include "logs/gui/LogUI.h"
#include "ui/units/InstallUnitsDialog.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    std::error_code ec;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) executable = std::filesystem::absolute(argv[0]);

    // The entry point ties the subsystems together: higher ones install their
    // implementations of the hooks that lower ones declare.
    InstallLogUI();
    InstallUnitsDialog();
    if (!StartProgram(executable)) return 1;
    int result = 0;
    {
        auto mainWindow = CreateMainWindow();
        mainWindow->show();
        result = application.exec();
    }
    StopProgram();
    return result;
}
