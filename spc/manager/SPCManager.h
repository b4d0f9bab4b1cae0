#pragma once
// CSPCManager: the one SPC object of the program. It owns the installation's variable
// list, keeps it in the store "SPC_DATA.dat" beside the program (block 575), and answers
// the Reports menu's SPC commands: 1085 SPC options, 1086 regression chart, 1087 control
// chart. CGasLibSPCManager is the gas-adsorption program's manager.

#include <memory>

#include "core/files/FileSpec.h"

class CBaseSPCVarList;
class CFileManager;
class CMakeSPCData;
class IMainMenuHost;

inline constexpr unsigned int kSPCOptionsCommand = 1085;
inline constexpr unsigned int kSPCRegressionCommand = 1086;
inline constexpr unsigned int kSPCControlChartCommand = 1087;

// Starts an SPC report of the kind (0 control chart, 1 regression) over the store with
// the report's own copy of the variable list; whether a report was started. No chart
// kind is part of the program yet, so none starts.
bool RunSPCReport(const CFileSpec& store, int kind, std::unique_ptr<CBaseSPCVarList> list, CMakeSPCData& factory);

class CSPCManager {
public:
    // Takes the list (bound to the store) and the factory; with a factory the list is
    // saved at once, so the store holds block 575 from the first start on.
    CSPCManager(std::unique_ptr<CBaseSPCVarList> list, std::unique_ptr<CMakeSPCData> factory);
    // Saves the list once more.
    virtual ~CSPCManager();
    CSPCManager(const CSPCManager&) = delete;
    CSPCManager& operator=(const CSPCManager&) = delete;

    // The store in the folder: "SPC_DATA.dat".
    virtual CFileSpec MakeStoreSpec(const CFileSpec& folder) const;
    // The update handler and the three command handlers on the main menu.
    virtual void RegisterCommands(IMainMenuHost& menu);
    virtual void OnCommand(unsigned int commandId);
    // 1085 greyed for a restricted user; 1086 and 1087 greyed while no chart is built.
    virtual void OnUpdateMenu();

    const CFileSpec& GetStoreSpec() const { return m_store; }
    CBaseSPCVarList* GetVarList() const { return m_list.get(); }
    CMakeSPCData* GetFactory() const { return m_factory.get(); }

private:
    CFileSpec m_store;
    std::unique_ptr<CBaseSPCVarList> m_list;
    std::unique_ptr<CMakeSPCData> m_factory;
    IMainMenuHost* m_menu = nullptr;
};

class CGasLibSPCManager : public CSPCManager {
public:
    // The store in the folder, bound through the file manager.
    CGasLibSPCManager(CFileManager& files, const CFileSpec& folder);
};
