#pragma once
// C4810App: the application of this analyser model ("4850"; files of the older models
// "4810" and "4815" are recognised). It supplies the model's steps of CBaseApp: the sample
// documents' model defaults, the default sample, the report types and the program's main
// frame.

#include <memory>

#include "app/application/BaseApp.h"

class CFileMenuHost;
class CGasLibSPCManager;
class CProgramMainFrame;

// The model text this build serves.
const CStr& GetModelText();

class C4810App : public CBaseApp {
public:
    C4810App();
    ~C4810App() override;

    int ExitInstance() override;

protected:
    std::unique_ptr<CCoordSubset> CreateDefaultSample(CFileManager& files, const CFileSpec& spec, int mode) override;
    void SetUpModel() override;
    std::unique_ptr<QMainWindow> CreateMainFrame() override;
    std::unique_ptr<CFileSubsystem> CreateFileSubsystem() override;
    bool RegisterReportTypes(CFileSubsystem& files) override;
    bool CreateSPCManager(CFileSubsystem& files) override;
    void DestroySPCManager() override;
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
    std::unique_ptr<CFileMenuHost> m_spcMenuHost;
    std::unique_ptr<CGasLibSPCManager> m_spcManager;
};
