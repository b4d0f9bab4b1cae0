#include "app/program/application/AnalyserApp.h"

#include <QMainWindow>

#include "app/accounts/AccountInfo.h"
#include "app/application/DravelChain.h"
#include "app/defaults/Defaults.h"
#include "app/mainframe/HelpCommands.h"
#include "app/program/mainframe/HeatOfAdsorptionCommand.h"
#include "app/program/mainframe/ProgramMainFrame.h"
#include "app/program/model/ModelCapabilityTable.h"
#include "calc/dft/DFTModelList.h"
#include "core/files/FileSpec.h"
#include "core/options/OptionFlags.h"
#include "instrument/gui/TestPasswordDlg.h"
#include "instrument/link/CommPhysicalLocal.h"
#include "instrument/system/AnalyserStartup.h"
#include "instrument/system/InitStartupType.h"
#include "instrument/system/gui/InstrumentShellWindow.h"
#include "platform/ProgramFolder.h"
#include "platform/WindowHandles.h"
#include "platform/gui/ResourceIcon.h"
#include "platform/gui/Wnd.h"
#include "sample/document/GasAdsDefaultSample.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/reportopt/GasAdsReportTypes.h"
#include "spc/gui/InstallSPCEditors.h"
#include "spc/manager/SPCManager.h"
#include "storage/gui/FileMenuHost.h"
#include "storage/manager/FileManager.h"
#include "storage/scriptservices/ServiceTestFileTypes.h"
#include "storage/sections/CoordSubset.h"
#include "ui/menus/zMenu.h"
#include "storage/selection/FileStatusTable.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {
// The file states the file selector offers, in this order (the application has no
// "archived" state of its own).
const SFileStatusEntry kFileStates[] = {
    {1505, 0, {}}, {1506, 1, {}}, {1507, 2, {}}, {1508, 4, {}},
    {1510, 32, {}}, {1511, 64, {}}, {1509, 8, {}}, {36104, 128, {}}, {0, -1, {}},
};

// The document types of this model: type id, file pattern, main document. Only the sample
// is offered to a restricted user.
struct SModelDocType {
    std::uint32_t typeId;
    const char16_t* pattern;
    bool mainDocument;
};
constexpr SModelDocType kDocTypes[] = {
    {300, u"*.SMP", true},  {338, u"*.MTH", false}, {1021, u"*.STB", false}, {725, u"*.DEG", false},
    {302, u"*.ANC", false}, {320, u"*.ADP", false}, {304, u"*.RPO", false},
};
constexpr std::uint16_t kSampleTypeGroup = 300;
// Type 336 shares the adsorptive files' pattern; it is registered by its pattern alone,
// right after type 320.
constexpr std::uint16_t kFamilyAdsorptiveType = 336;
constexpr std::uint16_t kFamilyAdsorptivePredecessor = 320;

bool IsUnrestrictedUser() {
    return CAccountInfo::Instance().IsUnrestrictedUser();
}

constexpr std::int32_t kFamilyFileKind = 2;
constexpr unsigned kExportOptionsTitle = 5570;
constexpr int kDemoIconOption = 17;
constexpr unsigned kFrameIcon = 207;
constexpr unsigned kDemoFrameIcon = 208;
// The caption of the service-password prompt.
constexpr unsigned kServicePasswordCaption = 33800;

// The option flags this model sets at start.
constexpr int kModelOptions[] = {0, 1, 17, 20};

// The report types are made over the program's own specification with the sample
// extension.
CFileSpec ReportTypeFile() {
    CFileSpec spec(CStr::FromUtf8(platform::ModulePath().string()));
    spec.SetExtension(CStr(u"*.SMP"));
    return spec;
}
}  // namespace

const CStr& GetModelText() {
    static const CStr model(u"4850");
    return model;
}

C4810App::C4810App() = default;

C4810App::~C4810App() = default;

std::unique_ptr<CCoordSubset> C4810App::CreateDefaultSample(CFileManager& files, const CFileSpec& spec, int mode) {
    return CreateGasAdsDefaultSample(files, spec, GetModelText(), mode);
}

void C4810App::SetUpModel() {
    BuildModelCapabilityTable(GetModelText());
    for (int option : kModelOptions) SetOption(option);
    SetFileStatusTable(kFileStates);
}

std::unique_ptr<QMainWindow> C4810App::CreateMainFrame() {
    auto frame = std::make_unique<CProgramMainFrame>();
    m_frame = frame.get();
    platform::SetMainWnd(&frame->GetWnd());
    SMainFrameCloseHooks hooks;
    hooks.saveGraphDefaults = [] {
        if (CDefaults* defaults = GetDefaults()) defaults->SaveGraphDefaults();
    };
    // The instrument side may refuse the close; it shuts every unit down once the close
    // goes ahead. The simulated analyser's link frames arrive as the frame's messages.
    hooks.mayCloseInstruments = [] { return MayCloseInstruments(0) == 1; };
    hooks.shutDownInstruments = [] { ShutdownAllInstruments(); };
    hooks.deliverPosted = [](UINT message, LPARAM pending) { CCommPhysicalLocalBase::DeliverPosted(message, pending); };
    frame->SetCloseHooks(std::move(hooks));
    SetProductPageAddress(*frame, CStr(CHelpCommands::kVestra4850ProductPage));
    return frame;
}

bool C4810App::RegisterReportTypes(CFileSubsystem& files) {
    return RegisterGasAdsReportTypes(files, ReportTypeFile());
}

bool C4810App::CreateSPCManager(CFileSubsystem& files) {
    // The SPC store lies beside the program; the manager answers the Reports menu's SPC items.
    m_spcManager = std::make_unique<CGasLibSPCManager>(
        files.GetFileManager(), CFileSpec(CStr::FromUtf8(platform::ProgramFolder().string() + "/")));
    m_spcManager->SetReportEditors(MakeSPCReportEditors());
    m_spcManager->SetOptionsEditor(MakeSPCOptionsEditor());
    if (m_frame) {
        m_spcMenuHost = std::make_unique<CFileMenuHost>(m_frame->GetMainMenu(), nullptr);
        m_spcManager->RegisterCommands(*m_spcMenuHost);
    }
    return true;
}

void C4810App::DestroySPCManager() {
    // Its last save of the list needs the file manager, its handlers the menu.
    m_spcManager.reset();
    m_spcMenuHost.reset();
}

void C4810App::RegisterModelTypes(QMainWindow& frame) {
    // The variant with a settable number of ports shows its own emblem.
    frame.setWindowIcon(platform::LoadResourceIcon(IsOptionSet(kDemoIconOption) ? kDemoFrameIcon : kFrameIcon));
    // The identities (attribute 0) of this model family's files: file lists always show
    // such files and the export command classifies them by these.
    if (CFileSubsystem* files = GetAppFileSubsystem())
        files->GetFileManager().SetAttributeList({SFileAttr(0, CStr(u"4815"), kFamilyFileKind),
                                                  SFileAttr(0, CStr(u"4810"), kFamilyFileKind),
                                                  SFileAttr(0, CStr(u"4850"), kFamilyFileKind)});
    // The DFT kernels of the "models" folder beside the program (a missing folder is told).
    LoadDFTModels(CFileSpec(CStr::FromUtf8(platform::ModulePath().string())));
    // The user's rights are read once: a restricted user is offered only sample files.
    const bool unrestricted = IsUnrestrictedUser();
    for (const auto& type : kDocTypes) {
        if (type.typeId != 300 && !unrestricted) continue;
        m_frame->RegisterDocType(kSampleTypeGroup, type.typeId, CStr(type.pattern), type.mainDocument);
        if (type.typeId == kFamilyAdsorptivePredecessor)
            m_frame->SetDocTypePattern(kFamilyAdsorptiveType, CStr(type.pattern));
    }
    // The service-test files of both instrument kinds, each kind's types in the family of
    // its document (the service library registered their documents' factories).
    if (unrestricted)
        for (const std::int32_t kind : {0, 1}) {
            const auto& types = GetServiceTestDocumentTypes(kind);
            for (const SServiceTestDocumentType& type : types)
                m_frame->RegisterDocType(types[0].typeId, type.typeId, CStr(type.wildcard), false);
        }
    // The sample report offers sample files in the states 1, 2 and 4, and 128: the points
    // of a run cut short can be looked at, under their incomplete state.
    m_frame->SetDocTypeFlags(300, 7 | CSampleBase::kIncompleteState);
    // Files of this family export their reports (once the report output makes the handler).
    m_frame->AddExportHandler(kFamilyFileKind, kExportOptionsTitle);
    // With accounts in force the file subsystem learns whether the signed-in user may do
    // everything.
    if (IsOptionSet(kUserAccountsOption))
        CAccountInfo::Instance().SetUnrestrictedFlag();
}

bool C4810App::InitFrame(QMainWindow&) {
    return m_frame->InitFrame();
}

void C4810App::RegisterMenuCommands(CFileSubsystem&, CDefaults& defaults) {
    // The frame bound the file subsystem's commands when it set itself up.
    m_defaultsMenuHost = std::make_unique<CFileMenuHost>(m_frame->GetMainMenu(), nullptr);
    defaults.RegisterCommands(*m_defaultsMenuHost);
    defaults.SetServicePasswordPrompt([] {
        CWnd* main = platform::GetMainWnd();
        return PromptServicePassword(main ? main->GetWidget() : nullptr, CStr(kServicePasswordCaption), CStr());
    });
    BindHeatOfAdsorptionCommand(*m_frame);
}

CEventServer* C4810App::GetMainMenuEvents() {
    return m_frame ? &m_frame->GetMainMenu() : nullptr;
}

void C4810App::RestoreMainWindow(QMainWindow&) {
    m_frame->RestoreWindowPlacement();
}

std::unique_ptr<CFileSubsystem> C4810App::CreateFileSubsystem() {
    return std::make_unique<CFileSubsystem>(GetModelText());
}

void C4810App::ScheduleInstrumentStartup() {
    // The analyser units (start-up unit type 0) start from the message loop, after the
    // main window is up: the schedule posts its message to the main window.
    ScheduleStartup(0, &StartAnalyzerUnits, kAnalyserMenuBase, &GetInstrumentShellWindow());
    CDravelChain::Ensure();
}

bool C4810App::AccountsInForce() {
    return false;
}

int C4810App::ExitInstance() {
    GetInitStartupType(0).Reset();
    if (CDefaults* defaults = GetDefaults()) defaults->UnregisterCommands();
    DestroySPCManager();
    if (m_frame && platform::GetMainWnd() == &m_frame->GetWnd()) platform::SetMainWnd(nullptr);
    const int result = CBaseApp::ExitInstance();
    m_defaultsMenuHost.reset();
    m_frame = nullptr;
    return result;
}
