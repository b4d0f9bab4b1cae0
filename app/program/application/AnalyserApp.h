#pragma once
// C4810App: the application of this analyser model ("4850"; files of the older models
// "4810" and "4815" are recognised). It supplies the model's steps of CBaseApp: the sample
// documents' model defaults, the default sample, the report types and the program's main
// frame.

#include <memory>

#include "app/application/BaseApp.h"

class CFileMenuHost;
class CProgramMainFrame;
class ISPCManager;

// The model text this build serves.
const CStr& GetModelText();

// Shuts the instrument side down at exit (installed by the instrument side).
using InstrumentShutdown = std::function<void()>;
// Upward hook: the instrument side ranks above the shell; it is not part of the program yet.
void SetInstrumentShutdown(InstrumentShutdown shutdown);

// The statistical-process-control manager the application owns from start-up to exit.
class ISPCManager {
public:
    virtual ~ISPCManager() = default;
};
// Makes the SPC manager for the program directory and initialises it (it binds its menu
// commands); null when it cannot be set up.
using SPCManagerFactory = std::function<std::unique_ptr<ISPCManager>(const CStr& programDirectory)>;
// Upward hook: the SPC subsystem ranks above the application shell. Without one the
// program runs without SPC data.
void SetSPCManagerFactory(SPCManagerFactory factory);

class C4810App : public CBaseApp {
public:
    C4810App();
    ~C4810App() override;

    // The instrument side goes first, then the generic shut-down.
    int ExitInstance() override;

protected:
    std::unique_ptr<CCoordSubset> CreateDefaultSample(CFileManager& files, const CFileSpec& spec, int mode) override;
    void SetUpModel() override;
    std::unique_ptr<QMainWindow> CreateMainFrame() override;
    std::unique_ptr<CFileSubsystem> CreateFileSubsystem() override;
    bool CreateSPCManager(CFileSubsystem& files) override;
    bool RegisterReportTypes(CFileSubsystem& files) override;
    void ScheduleInstrumentStartup() override;
    bool AccountsInForce() override;
    bool InitFrame(QMainWindow& frame) override;
    void RegisterModelTypes(QMainWindow& frame) override;
    void RegisterMenuCommands(CFileSubsystem& files, CDefaults& defaults) override;
    CEventServer* GetMainMenuEvents() override;
    void RestoreMainWindow(QMainWindow& frame) override;

private:
    CProgramMainFrame* m_frame = nullptr;  // owned by the base
    std::unique_ptr<CFileMenuHost> m_defaultsMenuHost;
    std::unique_ptr<ISPCManager> m_spcManager;
};
