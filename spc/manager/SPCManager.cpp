/*
 * Connects the SPC menu commands to the variable list and the reports. The manager owns the one
 * list and saves it at start, after accepted options and at its end. A chart command passes a
 * clone of the list to RunSPCReport, which builds the report, runs its editor and hands the
 * accepted report on to be run. RegisterCommands ties the manager to the menu, and the destructor
 * unties it.
 */
#include "spc/manager/SPCManager.h"

#include "platform/WindowHandles.h"
#include "spc/manager/MakeSPCData.h"
#include "spc/report/SPCControl.h"
#include "spc/report/SPCRegression.h"
#include "spc/variables/SPCVarList.h"
#include "storage/manager/FileManager.h"
#include "storage/subsystem/FileSubsystem.h"
#include "storage/subsystem/MainMenuHost.h"

namespace {

constexpr const char16_t* kStoreName = u"SPC_DATA.dat";
// The list holds its store in write mode, without the folder's attribute cache.
constexpr int kStoreCodeMode = 4;

CFileSpec StoreIn(const CFileSpec& folder)
{
    // Just the folder's location is used; a file name in the spec passed in is replaced by the
    // store's.
    CFileSpec store;
    store.SetDirectory(folder.GetLocation());
    store.SetFileName(CStr(kStoreName));
    return store;
}

std::unique_ptr<CBaseSPCVarList> BindList(CFileManager& files, const CFileSpec& folder)
{
    auto list = std::make_unique<CGasLibSPCVarList>(&files, StoreIn(folder), kStoreCodeMode, 0);
    list->Open();
    return list;
}

}  // namespace

bool RunSPCReport(const CFileSpec& store, CWnd* parent, int kind, std::unique_ptr<CBaseSPCVarList> list,
                  CMakeSPCData& factory, const SSPCReportEditors& editors)
{
    if (!list)
        return false;
    CFileSubsystem* files = GetFileSubsystem();
    Hub* hub = files ? &files->GetFileManager() : nullptr;
    std::unique_ptr<CSPCReport> report;
    // Kind 0 makes the control chart and kind 1 the regression chart. Another kind returns false,
    // and the list passed in is destroyed with the call.
    if (kind == 0)
        report = std::make_unique<CSPCControl>(hub, store, std::move(list));
    else if (kind == 1)
        report = std::make_unique<CSPCRegression>(hub, store, std::move(list));
    else
        return false;
    // The samples receive a pointer to the factory, not ownership, so the factory must live as
    // long as the report uses it, which can be longer than this command.
    report->samples.SetSources(&factory, files ? &files->GetFileManager() : nullptr);
    // The report is given the address of the caller's editors, so it is cleared again before the
    // report is handed on.
    report->SetEditors(&editors);
    const bool accepted = report->Edit(parent);
    // The build outlives the command; the editors are not needed after this.
    report->SetEditors(nullptr);
    if (!accepted)
        return false;
    return CSPCReport::Run(std::move(report));
}

CSPCManager::CSPCManager(std::unique_ptr<CBaseSPCVarList> list, std::unique_ptr<CMakeSPCData> factory)
    : m_list(std::move(list)), m_factory(std::move(factory))
{
    // Without a list the manager stays inert: the store spec remains empty and OnCommand returns
    // at once.
    if (!m_list)
        return;
    m_store = m_list->GetFileSpec();
    if (m_factory)
        m_list->Save(CFileSpec::Empty());
}

CSPCManager::~CSPCManager()
{
    // The menu handlers capture this manager, so they must go before it does. The menu in turn
    // must outlive the manager once RegisterCommands has run.
    if (m_menu)
        m_menu->RemoveMenuHandlers(this);
    if (m_list)
        m_list->Save(CFileSpec::Empty());
}

CFileSpec CSPCManager::MakeStoreSpec(const CFileSpec& folder) const
{
    return StoreIn(folder);
}

void CSPCManager::RegisterCommands(IMainMenuHost& menu)
{
    m_menu = &menu;
    menu.AddMenuUpdateHandler(this, [this] {
        OnUpdateMenu();
        return 0;
    });
    for (const unsigned int id : {kSPCOptionsCommand, kSPCRegressionCommand, kSPCControlChartCommand})
        menu.AddMenuCommandHandler(this, id, [this](unsigned int commandId) {
            OnCommand(commandId);
            return 1;
        });
}

void CSPCManager::OnUpdateMenu()
{
    if (!m_menu)
        return;
    const CFileSubsystem* files = GetFileSubsystem();
    // The options command stays enabled when there is no file subsystem to ask.
    m_menu->EnableMenuItem(kSPCOptionsCommand, !(files && files->IsRestricted()));
}

void CSPCManager::OnCommand(unsigned int commandId)
{
    if (!m_list)
        return;
    switch (commandId) {
    case kSPCOptionsCommand:
        // The list is written to the store when the editor reports a change to keep; otherwise
        // nothing is saved.
        if (m_list->EditOptions(m_optionsEditor))
            m_list->Save(CFileSpec::Empty());
        break;
    case kSPCRegressionCommand:
        // The chart commands need a factory to open sample files; without one they do nothing.
        if (m_factory)
            RunSPCReport(m_store, platform::GetMainWnd(), 1, m_list->Clone(), *m_factory, m_editors);
        break;
    case kSPCControlChartCommand:
        if (m_factory)
            RunSPCReport(m_store, platform::GetMainWnd(), 0, m_list->Clone(), *m_factory, m_editors);
        break;
    default:
        break;
    }
}

// BindList opens the list on its store before the base constructor takes it. As a factory is
// passed too, the base saves the list straight away.
CGasLibSPCManager::CGasLibSPCManager(CFileManager& files, const CFileSpec& folder)
    : CSPCManager(BindList(files, folder), std::make_unique<CGasLibMakeSPCData>(&files))
{
}
