#include "instrument/system/gui/InstrumentShellWindow.h"

#include <QMenu>
#include <QMenuBar>

#include "app/accounts/AccountInfo.h"
#include "app/defaults/Defaults.h"
#include "app/mainframe/MainFrameBase.h"
#include "core/files/FileSpec.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/gui/InstConfigDialog.h"
#include "instrument/gui/StartupDialogs.h"
#include "instrument/gui/TestPasswordDlg.h"
#include "instrument/system/InstrumentShell.h"
#include "instrument/system/InstrumentSystem4810.h"
#include "instrument/system/InstrumentSystemBase.h"
#include "instrument/system/gui/AnalyserWindowRecordChecks.h"
#include "instrument/system/gui/AnalyserWindows.h"
#include "instrument/unit/Instrument.h"
#include "logs/eventlog/InstLogInterfaces.h"
#include "operation/gui/evac/AnalysisEvacController.h"
#include "operation/gui/controllers/InstrumentSimpleController.h"
#include "operation/gui/frames/InstrumentSimpleFrame.h"
#include "platform/WindowHandles.h"
#include "platform/gui/Wnd.h"
#include "platform/Messages.h"
#include "platform/gui/MenuBuilder.h"
#include "resources/ResourceModule.h"
#include "service/diagnostics/ProblemDiagnosticData.h"
#include "service/diagnostics/ScrScheduleDiagnosticData.h"
#include "instrument/system/gui/SchedStartOrNotDlg.h"
#include "service/gui/ServiceTestController.h"
#include "service/gui/ServiceTestFileCommands.h"
#include "storage/gui/selector/FileSelector.h"
#include "storage/selection/FileSelectType.h"
#include "ui/dialogs/VXPostErrorDlg.h"
#include "ui/events/Event.h"
#include "ui/runonce/RunOnceScope.h"

namespace {

QString ToQString(const CStr& text)
{
    return QString::fromUtf16(text.c_str(), static_cast<qsizetype>(text.GetLength()));
}

class CInstrumentShellWindow final : public IInstrumentShell {
public:
    void InsertMenu(int position, unsigned menuId, const CStr& title) override
    {
        QMenuBar* bar = Bar();
        const res::MenuResource* menu = res::FindMenu(menuId);
        if (!bar || !menu) return;
        auto* popup = new QMenu(ToQString(title), bar);
        platform::BuildPopupMenu(*menu, 0, popup);
        const QList<QAction*> entries = bar->actions();
        QAction* before = position >= 0 && position < entries.size() ? entries[position] : nullptr;
        bar->insertMenu(before, popup);
    }
    void RemoveMenu(int position) override
    {
        QMenuBar* bar = Bar();
        if (!bar) return;
        const QList<QAction*> entries = bar->actions();
        if (position < 0 || position >= entries.size()) return;
        QAction* entry = entries[position];
        QMenu* popup = entry->menu();
        bar->removeAction(entry);
        delete popup;
    }
    void DrawMenuBar() override
    {
        if (QMenuBar* bar = Bar()) bar->update();
    }
    // The frame's menu bar holds no system menu of a maximized document window, so the
    // positions need no shift for one.
    bool IsActiveChildMaximized() const override { return false; }

    void AddMenuUpdateHandler(const void* listener, unsigned first, unsigned last, std::function<int()> handler) override
    {
        AddHandler(listener, kEventMenuUpdate, first, last, std::move(handler));
    }
    void AddMenuCommandHandler(const void* listener, unsigned id, std::function<int()> handler) override
    {
        AddHandler(listener, kEventMenuCommand, id, 0, std::move(handler));
    }
    void RemoveMenuHandlers(const void* listener) override
    {
        if (CMainFrameBase* frame = CMainFrameBase::FromMainWindow()) {
            frame->GetMainMenu().RemoveHandlers(listener, kEventMenuUpdate);
            frame->GetMainMenu().RemoveHandlers(listener, kEventMenuCommand);
        }
    }
    void EnableMenuItem(unsigned id, bool enable) override
    {
        if (CMainFrameBase* frame = CMainFrameBase::FromMainWindow()) frame->GetMainMenu().EnableMenuItem(id, enable);
    }
    void CheckMenuItem(unsigned id, bool check) override
    {
        if (CMainFrameBase* frame = CMainFrameBase::FromMainWindow()) frame->GetMainMenu().CheckMenuItem(id, check);
    }

    bool IsUnrestrictedUser() const override { return CAccountInfo::Instance().IsUnrestrictedUser(); }
    bool IsServiceMode() const override { return GetDefaults() && GetDefaults()->IsServiceMode(); }
    bool HasMainWindow() const override { return CMainFrameBase::FromMainWindow() != nullptr; }
    void CloseWithMessage(unsigned messageId) override
    {
        if (CMainFrameBase* frame = CMainFrameBase::FromMainWindow())
            frame->CloseWithMessage(static_cast<std::uint16_t>(messageId));
    }
    void PostCommand(unsigned id) override
    {
        if (CMainFrameBase* frame = CMainFrameBase::FromMainWindow())
            platform::PostMessage(&frame->GetWnd(), WM_COMMAND, id, 0);
    }
    bool ChooseFile(int kind, unsigned titleId, const CStr& filter, CFileSpec& file) override
    {
        SFileSelectType type;
        GetFileSelectType(type, kind);
        type.SetTitle(CStr(titleId));
        type.SetSecondFilter(filter);
        type.SetMultiSelect(0);
        type.SetMustExist(kind == kChooseExisting ? 1 : 0);
        CFileSelector selector(type, file.GetFullPath(), nullptr, 0, CStr(), CMainFrameBase::FromMainWindow());
        if (!selector.OnOK() || selector.IsCancelled() || selector.GetFirstSelection().IsEmpty()) return false;
        file = CFileSpec(selector.GetFirstSelection());
        return true;
    }
    void ShowErrorText(unsigned messageId) override
    {
        CVXPostErrorDlg dialog(CMainFrameBase::FromMainWindow(), CStr(messageId));
        dialog.RunModal();
    }

    void EditConfiguration(CInstConfigBase& config) override
    {
        if (auto* analyser = dynamic_cast<CInstConfig4810*>(&config)) EditAnalyserConfiguration(*analyser);
    }

    std::shared_ptr<CStartupProgressView> OpenProgressDialog(CCommInstInitBase& startup) override
    {
        return OpenStartupProgressDialog(startup);
    }

    bool LoginWebUser(const CStr& serial, const CStr& token) override
    {
        CMainFrameBase* frame = CMainFrameBase::FromMainWindow();
        return LoginAtStartup(frame, serial, token);
    }

    std::shared_ptr<CInstrumentControllerBase> MakeWindowController(CInstrumentSystemBase& owner,
                                                                    const SInstrumentWindowDesc& desc,
                                                                    const SInstrumentSimpleViews& views) override
    {
        auto config = owner.GetConfig();
        if (!config) return nullptr;
        auto controller = std::make_shared<CInstrumentSimpleController>(std::move(config), desc, &owner, views, false);
        controller->StartFromPlacement();
        return controller;
    }

    InstrumentViewFactory InstrumentLogView() override
    {
        return [](CInstrumentSystemBase* owner, CInstrumentSimpleFrame* frame) -> QWidget* {
            const auto log = owner ? owner->GetInstrumentLog() : nullptr;
            if (!log || !frame) return nullptr;
            CWnd parent(frame);
            CWnd* view = log->CreateView(&parent, 0, 0, frame->width(), frame->height(), 0);
            return view ? view->GetWidget() : nullptr;
        };
    }

    void CreateAnalyserWindows(CInstrumentSystem4810& system) override { ::CreateAnalyserWindows(system); }
    void CreateCalibrationControllers(CInstrumentSystem4810& system) override
    {
        ::CreateCalibrationControllers(system);
    }
    void CreateAnalysisControllers(CInstrumentSystem4810& system) override { AddAnalysisControllers(system); }
    std::shared_ptr<CInstrumentControllerBase> MakeEvacController(CInstrumentSystem4810& system) override
    {
        CInstrument* instrument = system.GetInstrument();
        if (!instrument || !instrument->GetConfig()) return nullptr;
        return std::make_shared<CAnalysisEvacController>(instrument, system.GetInstrumentLog());
    }

    bool EditProblemDiagnostic(CProblemDiagnosticData& data, CInstrumentSystemBase& system) override
    {
        return data.RunDialog(system, system.GetInstrumentLog());
    }
    bool EditScheduledDiagnostics(CScrScheduleDiagnosticData& data) override { return data.RunDialog(); }
    void OpenScheduleStartPrompt(CInstrumentSystemBase& system, int kind) override
    {
        // Modeless: it deletes itself when its window goes.
        auto* prompt = new CSchedStartOrNotDlg(system, kind);
        CWnd* main = platform::GetMainWnd();
        if (!prompt->CreateModeless(main ? main->GetWidget() : nullptr)) delete prompt;
    }

    std::shared_ptr<CInstrumentControllerBase> MakeServiceTestController(CInstrumentSystemBase& owner, int kind,
                                                                         ManualControlViewMaker viewMaker,
                                                                         CScrCommTransport* channel,
                                                                         const SInstrumentWindowDesc* desc) override
    {
        if (!owner.GetConfig()) return nullptr;
        return std::make_shared<CServiceTestController>(&owner, std::move(viewMaker), channel, kind, desc);
    }
    void CreateServiceTestControllers(CInstrumentSystem4810& system) override { ::CreateServiceTestControllers(system); }
    std::map<std::uint16_t, StoredRecordCheck> AnalyserWindowRecordChecks(CInstrumentSystem4810& system) override
    {
        return ::AnalyserWindowRecordChecks(system);
    }
    void ListServiceTestFiles(int kind) override { ::ListServiceTestFiles(kind); }
    void PrintServiceTestReports(int kind) override { ::PrintServiceTestReports(kind); }
    void ShowServiceTestReports(int kind, bool reportFiles) override { ::ShowServiceTestReports(kind, reportFiles); }

    void EnterRunOnceScope() override { ::EnterRunOnceScope(); }
    bool IsInRunOnceScope() override { return ::IsInRunOnceScope(); }
    void ReleaseRunOnceScope() override { ::ReleaseRunOnceScope(); }

private:
    static QMenuBar* Bar()
    {
        CMainFrameBase* frame = CMainFrameBase::FromMainWindow();
        return frame ? frame->GetMainMenu().GetMenuBar() : nullptr;
    }
    static void AddHandler(const void* listener, int kind, unsigned first, unsigned last, std::function<int()> handler)
    {
        CMainFrameBase* frame = CMainFrameBase::FromMainWindow();
        if (!frame) return;
        SEventHandler entry;
        entry.idFirst = first;
        entry.idLast = last;
        entry.kind = kind;
        entry.listener = listener;
        entry.handler = [handler = std::move(handler)](zEvent*) { return handler(); };
        frame->GetMainMenu().AddHandler(entry);
    }
};

}  // namespace

IInstrumentShell& GetInstrumentShellWindow()
{
    static CInstrumentShellWindow shell;
    return shell;
}

