/*
 * Turns one file selection into a report. OnListFiles derives the start file from the active
 * document and the list file's path from the start file, asks for files and a destination, and
 * passes both to MakeReport. That order matters, because each path is built from the one before.
 * The chooser and report maker are looked at on each run, so they can be set after the command is
 * bound.
 */
#include "app/program/mainframe/ListFilesCommand.h"

#include "app/mainframe/MainFrameBase.h"
#include "app/program/mainframe/FileCommandConstants.h"
#include "core/files/FileSpec.h"
#include "logs/gui/FileListReport.h"
#include "storage/cache/DeclinedBuilds.h"
#include "storage/gui/container/Container.h"
#include "storage/gui/selector/FileSelector.h"
#include "storage/sections/CoordSubset.h"
#include "storage/selection/FileSelectType.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/menus/zMenu.h"

namespace {

constexpr const char* kListFilesObjectName = "ListFilesCommand";
constexpr int kParameterCategory = 7;
// The report's title is this text in every language.
constexpr char16_t kReportTitle[] = u"List Files";

}  // namespace

// The frame becomes the QObject parent, which ties the command's lifetime to it and lets
// FindListFilesCommand find the command among the frame's direct children.
CListFilesCommand::CListFilesCommand(CMainFrameBase& frame) : QObject(&frame), m_frame(frame)
{
    setObjectName(kListFilesObjectName);
    frame.GetMainMenu().AddMenuCommandHandler(this, &CListFilesCommand::OnListFiles, kListFilesCommand);
}

CFileSpec CListFilesCommand::ActiveFile() const
{
    if (const CContainer* window = m_frame.GetActiveContainer())
        if (const CCoordSubset* document = window->GetDocument())
            return document->GetFileSpec();
    return CFileSpec();
}

CFileSpec CListFilesCommand::InitialFile(const CFileSpec& active)
{
    CFileSpec initial;
    if (CFileSubsystem* files = GetFileSubsystem())
        initial = files->GetSelectorInfo(kSampleCategory).GetLocationSpec();
    // Must come before the comparison, which takes the extension from this pattern. An active
    // A.SMP then replaces the whole start, folder included; A.LST, or no active file, leaves the
    // pattern in place.
    initial.SetFileName(CStr(u"*.SMP"));
    // Exactly ".SMP": a sample file written ".smp" does not move the start.
    if (initial.GetExtension() == active.GetExtension())
        initial = active;
    return initial;
}

CFileSpec CListFilesCommand::ListFile(const CFileSpec& initial)
{
    CFileSpec list = initial;
    list.SetFileName(CStr(u"LIST.LST"));
    return list;
}

std::optional<CListFilesCommand::SChoice> CListFilesCommand::RunFileSelector(const CFileSpec& initial,
                                                                             const CFileSpec& listFile,
                                                                             bool emptySelectsAll)
{
    CFileSubsystem* files = GetFileSubsystem();
    SFileSelectType type;
    GetFileSelectType(type, kSelectionKind);
    type.LoadTitle(kSelectionTitle);
    type.SetColumn5(1);
    type.SetColumn6(1);
    // The list file's path reaches the selector through the type's filter, so it must be set
    // before the selector is built from the type.
    type.SetFilter(listFile.GetFullPath());
    CFileSelector selector(type, initial.GetFullPath(), files ? &files->GetSelectorInfo(kParameterCategory) : nullptr,
                           0, CStr(), &m_frame);
    m_frame.AddLibraryTypeFilters(&selector);
    if (emptySelectsAll)
        selector.SetEmptySelectsAll();
    if (!selector.OnOK() || selector.IsCancelled())
        return std::nullopt;
    SChoice choice{selector.GetSelection(), CReportDest()};
    // The selector may hand back a less derived destination. A real CReportDest is copied whole;
    // otherwise Assign fills the default-made one. Either way the choice owns its copy once the
    // selector is gone.
    if (const auto* destination = dynamic_cast<const CReportDest*>(&selector.GetReportDest()))
        choice.destination = *destination;
    else
        choice.destination.Assign(selector.GetReportDest());
    return choice;
}

void CListFilesCommand::MakeReport(const CStr& title, const std::vector<CStr>& files, CReportDest& destination)
{
    // A set report maker replaces the report entirely and works without a file subsystem.
    if (m_reportMaker) {
        m_reportMaker(title, files, destination);
        return;
    }
    CFileSubsystem* subsystem = GetFileSubsystem();
    if (!subsystem)
        return;
    const CMainFrameBase& frame = m_frame;
    // The report is an unnamed temporary, destroyed at the end of this statement.
    CFileListReport(&m_frame, title, files, &destination, subsystem->GetFileManager(),
                    [&frame](const CFileSpec& file) { return frame.IsDocumentFile(file); });
}

int CListFilesCommand::OnListFiles(zEvent*)
{
    // A No to building a folder's cache while choosing holds for the report too.
    const CDeclinedBuildScope declined;
    const CFileSpec active = ActiveFile();
    const CFileSpec initial = InitialFile(active);
    const CFileSpec listFile = ListFile(initial);
    // Tests the active file, not the initial one, which has a name even when no document is open.
    // With A.SMP active this is false; with no active window the spec is empty and this is true.
    const bool emptySelectsAll = active.GetFileName().IsEmpty();
    std::optional<SChoice> choice =
        m_chooser ? m_chooser(initial, listFile, emptySelectsAll) : RunFileSelector(initial, listFile, emptySelectsAll);
    if (!choice)
        return 1;
    MakeReport(CStr(kReportTitle), choice->files, choice->destination);
    return 1;
}

CListFilesCommand& BindListFilesCommand(CMainFrameBase& frame)
{
    if (CListFilesCommand* command = FindListFilesCommand(frame))
        return *command;
    // The constructor sets the object name, so the next call finds this command instead of binding
    // a second one.
    return *new CListFilesCommand(frame);
}

CListFilesCommand* FindListFilesCommand(const CMainFrameBase& frame)
{
    // Only this file names its object so: the cast is safe.
    return static_cast<CListFilesCommand*>(frame.findChild<QObject*>(kListFilesObjectName, Qt::FindDirectChildrenOnly));
}
