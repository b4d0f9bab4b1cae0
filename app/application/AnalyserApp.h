#pragma once
// C4810App: the application of this analyser model ("4850"; files of the older models
// "4810" and "4815" are recognised). It supplies the model hooks of CBaseApp.

#include <memory>

#include "app/application/BaseApp.h"

class CFileMenuHost;
class CMainFrameBase;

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
};
