#pragma once
// The application started in-process over a temporary program folder: its own runtime
// folder for the single-instance lock, and plain boxes recorded instead of shown.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/program/application/AnalyserApp.h"
#include "app/application/AppMessageBox.h"
#include "core/CoreLibrary.h"
#include "core/log/Logger.h"
#include "core/text/Str.h"
#include "platform/ProgramFolder.h"
#include "storage/StorageLibrary.h"
#include "tests/support/TempFolder.h"

// The model's application over the shell alone: the sample documents are not registered,
// so it opens no default sample.
class ShellTestApp : public C4810App {
protected:
    bool MakesDefaultDocuments() const override { return false; }
};

// The model's application with every hook call noted in order.
class RecordingApp : public ShellTestApp {
public:
    std::vector<std::string> calls;

protected:
    std::unique_ptr<CDefaults> CreateDefaults() override {
        calls.push_back("CreateDefaults");
        return C4810App::CreateDefaults();
    }
    void SetUpModel() override {
        calls.push_back("SetUpModel");
        C4810App::SetUpModel();
    }
    std::unique_ptr<QMainWindow> CreateMainFrame() override {
        calls.push_back("CreateMainFrame");
        return C4810App::CreateMainFrame();
    }
    std::unique_ptr<CFileSubsystem> CreateFileSubsystem() override {
        calls.push_back("CreateFileSubsystem");
        return C4810App::CreateFileSubsystem();
    }
    bool CreateSPCManager(CFileSubsystem& files) override {
        calls.push_back("CreateSPCManager");
        return C4810App::CreateSPCManager(files);
    }
    void RegisterModelTypes(QMainWindow& frame) override {
        calls.push_back("RegisterModelTypes");
        C4810App::RegisterModelTypes(frame);
    }
    void ScheduleInstrumentStartup() override {
        calls.push_back("ScheduleInstrumentStartup");
        C4810App::ScheduleInstrumentStartup();
    }
};

class AppFixture {
public:
    AppFixture() : m_savedFolder(platform::ProgramFolder()) {
        // The libraries the shell stands on, as the entry point registers them.
        RegisterCoreLibrary();
        RegisterStorageLibrary();
        // Each start opens its own log beside its own program folder.
        CLogger::Replace();
        setenv("XDG_RUNTIME_DIR", m_folder.Path().c_str(), 1);
        SetAppMessageBox([this](const CStr& text) { boxes.push_back(text.ToUtf8()); });
    }
    ~AppFixture() {
        SetAppMessageBox(nullptr);
        unsetenv("XDG_RUNTIME_DIR");
        CLogger::Replace();
        // The run's own program folder again: this one goes with the fixture.
        platform::SetProgramFolder(m_savedFolder, "vestra");
    }

    void WriteSettings(const std::string& text) { std::ofstream(m_folder / "vestra.INI") << text; }
    std::filesystem::path Executable() const { return m_folder / "vestra"; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_folder / name; }

    // The message log as UTF-8 (it is stored as UTF-16LE).
    std::string ReadLog() const {
        std::ifstream in(m_folder / "vestra.LOG", std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::u16string text;
        for (size_t i = 0; i + 1 < bytes.size(); i += 2)
            text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                          (static_cast<unsigned char>(bytes[i + 1]) << 8));
        return CStr(std::u16string(text)).ToUtf8();
    }
    std::string ReadSettings() const {
        std::ifstream in(m_folder / "vestra.INI");
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    std::vector<std::string> boxes;

private:
    std::filesystem::path m_savedFolder;
    TempFolder m_folder;
};
