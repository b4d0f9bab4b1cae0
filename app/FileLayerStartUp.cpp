#include "app/FileLayerStartUp.h"

#include <memory>

#include "app/CalcQueueIdle.h"
#include "core/log/LogMessage.h"
#include "storage/gui/container/DocumentWindows.h"
#include "storage/selection/FileStatusTable.h"
#include "storage/selection/Libraries.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {
// The model's name, under which the file layer keeps its settings and identities.
constexpr char16_t kProgramName[] = u"4850";
// The application has no "archived" status of its own: the built-in list without it.
const SFileStatusEntry kApplicationStatuses[] = {
    {1505, 0, {}}, {1506, 1, {}}, {1507, 2, {}}, {1508, 4, {}},
    {1510, 32, {}}, {1511, 64, {}}, {1509, 8, {}}, {0, -1, {}},
};

std::unique_ptr<CFileSubsystem>& FileSubsystem() {
    static std::unique_ptr<CFileSubsystem> subsystem;
    return subsystem;
}

CCalcQueueIdle& IdleHandler() {
    static CCalcQueueIdle handler;
    return handler;
}
}  // namespace

bool StartFileLayer() {
    SetFileStatusTable(kApplicationStatuses);
    auto& subsystem = FileSubsystem();
    subsystem = std::make_unique<CFileSubsystem>(CStr(kProgramName));
    SetFileSubsystem(subsystem.get());
    if (!subsystem->BuildDirectoryInfoTable()) {
        CLogMessage().Warning(1559u);
        StopFileLayer();
        return false;
    }
    // The libraries that join each kind of data file's folders; the ones the program
    // relies on are reported when missing.
    NLibraries::InstallLibraryServices();
    NLibraries::CheckLibraries({0, 1, 2, 3, 4, 5, 8}, true);
    // Documents open in their own windows.
    InstallDocumentWindowFactory();
    platform::IdleService::Instance().AddHandler(&IdleHandler());
    return true;
}

void StopFileLayer() {
    platform::IdleService::Instance().RemoveHandler(&IdleHandler());
    // Destroying the subsystem saves its settings and forgets the program-wide pointer.
    FileSubsystem().reset();
    SetFileSubsystem(nullptr);
}
