#pragma once
// C4810App: the application of this analyser model ("4850"; files of the older models
// "4810" and "4815" are recognised). It supplies the model hooks of CBaseApp.

#include <memory>

#include "app/application/BaseApp.h"

class CFileMenuHost;
class CMainFrameBase;
class ISPCManager;

// The model text this build serves.
const CStr& GetModelText();

// Shuts the instrument side down at exit (installed by the instrument side).
using InstrumentShutdown = std::function<void()>;
// Upward hook: the instrument side ranks above the shell; it is not part of the program yet.
void SetInstrumentShutdown(InstrumentShutdown shutdown);

// The sample documents' part of the model set-up: their factories and the model's
// defaults for them (this model's sample tubes default to tube type 1).
using SampleDocumentsSetUp = std::function<void()>;
// Upward hook: the sample documents rank above the application shell.
void SetSampleDocumentsSetUp(SampleDocumentsSetUp setUp);
bool IsSampleDocumentsSetUpInstalled();

// Makes the model's default sample for the file manager, file, model text and open mode.
using DefaultSampleFactory =
    std::function<std::unique_ptr<CCoordSubset>(CFileManager& files, const CFileSpec& spec, const CStr& model, int mode)>;
// Upward hook: the sample documents rank above the application shell.
void SetDefaultSampleFactory(DefaultSampleFactory factory);
bool IsDefaultSampleFactoryInstalled();

// Registers the report types of the sample documents with the file subsystem, made over
// the given file; false when one of them cannot be set up.
using ReportTypesRegistration = std::function<bool(CFileSubsystem& files, const CFileSpec& reportTypeFile)>;
// Upward hook: the report types rank above the application shell.
void SetReportTypesRegistration(ReportTypesRegistration registration);
bool IsReportTypesRegistrationInstalled();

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
    bool MakesDefaultDocuments() const override;
    void SetUpModel() override;
    std::unique_ptr<QMainWindow> CreateMainFrame() override;
    std::unique_ptr<CFileSubsystem> CreateFileSubsystem() override;
    bool CreateSPCManager(CFileSubsystem& files) override;
    void ScheduleInstrumentStartup() override;
    bool AccountsInForce() override;
    bool InitFrame(QMainWindow& frame) override;
    void RegisterModelTypes(QMainWindow& frame) override;
    void RegisterMenuCommands(CFileSubsystem& files, CDefaults& defaults) override;
    CEventServer* GetMainMenuEvents() override;
    void RestoreMainWindow(QMainWindow& frame) override;

private:
    CMainFrameBase* m_frame = nullptr;  // owned by the base
    std::unique_ptr<CFileMenuHost> m_defaultsMenuHost;
    std::unique_ptr<ISPCManager> m_spcManager;
};
