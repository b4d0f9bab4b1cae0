#pragma once
// CSPCManager: the one SPC object of the program. It owns the installation's variable
// list, keeps it in the store "SPC_DATA.dat" beside the program (block 575), and answers
// the Reports menu's SPC commands: 1085 SPC options, 1086 regression chart, 1087 control
// chart. CGasLibSPCManager is the gas-adsorption program's manager.

#include <memory>

#include "core/files/FileSpec.h"
#include "spc/report/SPCReportEditors.h"
#include "spc/variables/SPCVarList.h"

class CBaseSPCVarList;
class CFileManager;
class CMakeSPCData;
class CWnd;
class IMainMenuHost;

inline constexpr unsigned int kSPCOptionsCommand = 1085;
inline constexpr unsigned int kSPCRegressionCommand = 1086;
inline constexpr unsigned int kSPCControlChartCommand = 1087;

// Makes the SPC report of the kind (0 control chart, 1 regression) over the store with
// its saved settings and the report's own copy of the variable list, runs its editor over
// the parent and, on OK, starts its build on the calculation queue (which then owns it).
// Whether a build was started; a cancelled editor deletes the report at once.
bool RunSPCReport(const CFileSpec& store, CWnd* parent, int kind, std::unique_ptr<CBaseSPCVarList> list,
                  CMakeSPCData& factory, const SSPCReportEditors& editors);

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
    // 1085 greyed for a restricted user; 1086 and 1087 left as they are.
    virtual void OnUpdateMenu();

    const CFileSpec& GetStoreSpec() const { return m_store; }
    CBaseSPCVarList* GetVarList() const { return m_list.get(); }
    CMakeSPCData* GetFactory() const { return m_factory.get(); }
    // The chart editors the chart commands run (windows, given by the program).
    void SetReportEditors(SSPCReportEditors editors) { m_editors = std::move(editors); }
    // The options command's editor (a window, given by the program).
    void SetOptionsEditor(SPCOptionsEditor editor) { m_optionsEditor = std::move(editor); }

private:
    CFileSpec m_store;
    std::unique_ptr<CBaseSPCVarList> m_list;
    std::unique_ptr<CMakeSPCData> m_factory;
    IMainMenuHost* m_menu = nullptr;
    SSPCReportEditors m_editors;
    SPCOptionsEditor m_optionsEditor;
};

class CGasLibSPCManager : public CSPCManager {
public:
    // The store in the folder, bound through the file manager.
    CGasLibSPCManager(CFileManager& files, const CFileSpec& folder);
};
