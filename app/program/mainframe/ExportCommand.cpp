/*
 * Runs the frame's export command: the user picks files, they are sorted by kind, and each kind
 * goes to the handler registered for it. AddExportHandler fills the handler table and binds the
 * menu command, so without a registration the command is not bound here. OnExport takes its
 * starting point from InitialFile, its files from the chooser or the file selector, and their
 * kinds from GetFileKind. The command object is a child of the frame and is found again by its
 * object name.
 */
#include "app/program/mainframe/ExportCommand.h"

#include <memory>

#include "app/mainframe/MainFrameBase.h"
#include "app/program/mainframe/FileCommandConstants.h"
#include "core/files/FileSpec.h"
#include "storage/attributes/FileAttr.h"
#include "storage/gui/container/Container.h"
#include "storage/gui/selector/FileSelector.h"
#include "storage/manager/FileManager.h"
#include "reports/model/options/ExportOptions.h"
#include "storage/reportservices/ReportDestEditing.h"
#include "storage/sections/CoordSubset.h"
#include "sample/base/NewSampleSteps.h"
#include "storage/sections/SampleDocumentOps.h"
#include "storage/selection/FileSelectType.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/menus/zMenu.h"

namespace {

constexpr const char* kExportObjectName = "ExportCommand";
constexpr int kMultiSelectKind = 3;
constexpr std::uint16_t kCreatingModelAttribute = 0;

}  // namespace

// Reads the file's creating-model attribute and looks for an entry with exactly that text in the
// manager's list; the first match gives the kind. No file subsystem, an empty attribute and an
// unlisted model all give 0.
std::int32_t GetFileKind(const CFileSpec& file)
{
    CFileSubsystem* files = GetFileSubsystem();
    if (!files)
        return 0;
    CFileManager& manager = files->GetFileManager();
    const CStr model = manager.GetFileAttribute(file, kCreatingModelAttribute);
    if (model.IsEmpty())
        return 0;
    for (const SFileAttr& entry : manager.GetAttributeList()) {
        if (entry.text == model)
            return entry.kind;
    }
    return 0;
}

CExportCommand::CExportCommand(CMainFrameBase& frame) : QObject(&frame), m_frame(frame)
{
    setObjectName(kExportObjectName);
}

void CExportCommand::AddExportHandler(std::int32_t kind, ExportHandler handler)
{
    // A second handler for a kind replaces the first; an empty one changes nothing in the table,
    // though the command is still bound below.
    if (handler)
        m_handlers[kind] = std::move(handler);
    // Bound with every registration: the newest binding answers, and all do the same.
    SEventHandler entry;
    entry.kind = kEventMenuCommand;
    entry.listener = &m_frame;
    entry.idFirst = entry.idLast = kExportCommand;
    entry.handler = [this](zEvent* event) { return OnExport(event); };
    m_frame.GetMainMenu().AddHandler(entry);
}

CFileSpec CExportCommand::InitialFile() const
{
    CFileSpec initial;
    // A sample the user works on, once it has a state, is where the choice starts.
    if (const CContainer* window = m_frame.GetActiveContainer()) {
        const CCoordSubset* document = window->GetDocument();
        if (document && IsSampleDocument(*document) && SampleStateOf(*document) != 0)
            initial = document->GetFileSpec();
    }
    // Also reached when the active sample has no path. The wildcard is set even without a file
    // subsystem, so the choice then starts from a bare "*.SMP".
    if (initial.GetFullPath().IsEmpty()) {
        if (CFileSubsystem* files = GetFileSubsystem())
            initial = files->GetSelectorInfo(kSampleCategory).GetLocationSpec();
        initial.SetFileName(CStr(u"*.SMP"));
    }
    return initial;
}

std::vector<CStr> CExportCommand::RunFileSelector(const CFileSpec& initial)
{
    CFileSubsystem* files = GetFileSubsystem();
    SFileSelectType type;
    GetFileSelectType(type, kMultiSelectKind);
    type.LoadButtonText(kButtonText);
    type.LoadTitle(kTitle);
    type.SetReportDestination(0);
    type.SetFilter(initial.GetFullPath());
    type.SetColumn5(1);
    type.SetMustExist(1);
    CFileSelector selector(type, initial.GetFullPath(), files ? &files->GetSelectorInfo(kSampleCategory) : nullptr,
                           0, CStr(), &m_frame);
    // The filters have to be in place before OnOK is called on the selector.
    m_frame.AddOpenFileFilters(&selector);
    // Cancelling gives an empty list, which OnExport treats like a choice with nothing to export.
    if (!selector.OnOK() || selector.IsCancelled())
        return {};
    return selector.GetSelection();
}

int CExportCommand::OnExport(zEvent*)
{
    if (m_handlers.empty())
        return 1;
    const CFileSpec initial = InitialFile();
    const std::vector<CStr> chosen = m_chooser ? m_chooser(initial) : RunFileSelector(initial);

    // Kinds are handled in ascending order, and files within a kind keep the order they were
    // chosen in. Choosing kinds 5, 2, 5, both with handlers, runs kind 2 with one file and then
    // kind 5 with two.
    std::map<std::int32_t, std::vector<CFileSpec>> groups;
    for (const CStr& path : chosen) {
        CFileSpec file(path);
        const std::int32_t kind = GetFileKind(file);
        // Files of a kind nobody exports are left out without a word.
        if (m_handlers.contains(kind))
            groups[kind].push_back(std::move(file));
    }
    if (groups.empty())
        return 1;

    // Made once for the whole command, so the handlers of all chosen kinds work with the same
    // destination and options.
    std::unique_ptr<IReportDestEditing> destination = MakeReportDest(CFileSpec());
    CExportOptions options = CExportOptions::CommandDefaults();
    for (const auto& [kind, files] : groups) {
        // A handler that answers false ends the command, and the kinds after it are not exported.
        // The lookup adds no empty handler, because only kinds found in the table were grouped.
        if (!m_handlers[kind](files, *destination, options))
            break;
    }
    return 1;
}

CExportCommand& BindExportCommand(CMainFrameBase& frame)
{
    // Repeated calls give back the same object, so handlers registered from different places end
    // up in one table.
    if (CExportCommand* command = FindExportCommand(frame))
        return *command;
    return *new CExportCommand(frame);
}

CExportCommand* FindExportCommand(const CMainFrameBase& frame)
{
    // Only this file names its object so: the cast is safe.
    return static_cast<CExportCommand*>(frame.findChild<QObject*>(kExportObjectName, Qt::FindDirectChildrenOnly));
}
