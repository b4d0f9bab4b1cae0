#include "platform/ProgramFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <system_error>

#include "platform/AtomicFile.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

struct Folders {
    std::mutex mutex;
    bool set = false;
    fs::path programFolder;
    fs::path executableFolder;
    std::string moduleName;
    FolderWritableTest writableTest = nullptr;
};

Folders& FolderState() {
    static Folders folders;
    return folders;
}

bool IsWritableFolder(const fs::path& folder) { return ::access(folder.c_str(), W_OK) == 0; }

fs::path HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return "/tmp";
}

fs::path UserDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative value is invalid by the XDG rules and is ignored, as they ask.
    if (dataHome && *dataHome == '/') return dataHome;
    return HomeFolder() / ".local" / "share";
}

// Copies one installed file into the user's folder unless the user has it already.
void SeedFile(const fs::path& installed, const fs::path& own) {
    std::error_code ec;
    if (fs::exists(own, ec) || !fs::is_regular_file(installed, ec)) return;
    std::ifstream in(installed, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return;
    fs::create_directories(own.parent_path(), ec);
    WriteFileAtomically(own, bytes);
}

// Files shipped beside the program that the program finds in its own folder: the
// spectrometer gas definition and the parameter folder (adsorptives, gas property files).
constexpr const char* kShippedFiles[] = {"MS-GAS.DEF"};
constexpr const char* kShippedFolders[] = {"param"};

// Start of an installed copy: the user's folder gets the installed settings and the
// shipped data it does not have yet; what the user has is never replaced.
void SeedUserFolder(const fs::path& installedFolder, const fs::path& programFolder, const std::string& module) {
    const fs::path settings = fs::path(module).replace_extension("INI");
    SeedFile(installedFolder / settings, programFolder / settings);
    for (const char* name : kShippedFiles) SeedFile(installedFolder / name, programFolder / name);
    for (const char* name : kShippedFolders) {
        std::error_code ec;
        for (fs::directory_iterator it(installedFolder / name, ec), end; !ec && it != end; it.increment(ec))
            if (it->is_regular_file(ec)) SeedFile(it->path(), programFolder / name / it->path().filename());
    }
}

void InitLocked(Folders& state, const fs::path& executable) {
    std::error_code ec;
    fs::path exe = executable.empty() ? fs::read_symlink("/proc/self/exe", ec) : executable;
    exe = fs::weakly_canonical(fs::absolute(exe, ec), ec);
    fs::path installedFolder = exe.parent_path();
    std::string module = exe.filename().string();
    fs::path folder = installedFolder;

    FolderWritableTest writable = state.writableTest ? state.writableTest : &IsWritableFolder;
    if (!writable(installedFolder)) {
        fs::path own = UserDataFolder() / "vestra";
        fs::create_directories(own, ec);
        // Without a folder of its own the program still reads the installed settings.
        if (fs::is_directory(own, ec)) {
            SeedUserFolder(installedFolder, own, module);
            folder = own;
        }
    }
    state.programFolder = folder;
    state.executableFolder = installedFolder;
    state.moduleName = module;
    state.set = true;
}

Folders& InitialisedState() {
    Folders& state = FolderState();
    if (!state.set) InitLocked(state, {});
    return state;
}

}  // namespace

void InitProgramFolder(const fs::path& executable) {
    Folders& state = FolderState();
    std::lock_guard lock(state.mutex);
    InitLocked(state, executable);
}

void SetFolderWritableTest(FolderWritableTest test) {
    Folders& state = FolderState();
    std::lock_guard lock(state.mutex);
    state.writableTest = test;
}

void SetProgramFolder(const fs::path& folder, const std::string& moduleName) {
    Folders& state = FolderState();
    std::lock_guard lock(state.mutex);
    std::error_code ec;
    fs::path absolute = fs::absolute(folder, ec);
    state.programFolder = absolute;
    state.executableFolder = absolute;
    state.moduleName = moduleName;
    state.set = true;
}

fs::path ProgramFolder() {
    std::lock_guard lock(FolderState().mutex);
    return InitialisedState().programFolder;
}

fs::path ModulePath() {
    std::lock_guard lock(FolderState().mutex);
    Folders& state = InitialisedState();
    return state.programFolder / state.moduleName;
}

fs::path ProgramSettingsPath() { return ModulePath().replace_extension("INI"); }

fs::path ExecutableFolder() {
    std::lock_guard lock(FolderState().mutex);
    return InitialisedState().executableFolder;
}

}  // namespace platform
