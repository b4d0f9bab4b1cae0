/*
 * Lets the user pick a library, edit its folders in a second window and keep or drop the result,
 * and binds the menu command that opens this dialog. The list is filled once, at construction,
 * with the category number stored as item data; later steps turn that number back into a path
 * through NLibraries. Edits pass from the library file into m_held, then into a working copy for
 * the management window, and return to m_held when that window is accepted with a change.
 * CanCloseOnOK writes the changed entries to their files.
 */
#include "app/mainframe/LibraryManagerDlg.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/mainframe/MainFrameBase.h"
#include "app/mainframe/MenuStates.h"
#include "core/files/FileSpec.h"
#include "core/log/LogMessage.h"
#include "platform/WindowHandles.h"
#include "platform/gui/Wnd.h"
#include "storage/gui/LibraryManageDialog.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/selection/Libraries.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/events/EventServer.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/lists/VXComboBoxField.h"
#include "ui/menus/zMenu.h"

namespace {

// One slot shared by every dialog, built on the first call and empty until SetManageWindow fills
// it.
CLibraryManagerDlg::ManageWindow& ManageWindowSlot()
{
    static CLibraryManagerDlg::ManageWindow window;
    return window;
}

int ShowManageWindow(QWidget* owner, const CFileSpec& library, platform::ShellLibrary& held)
{
    const CLibraryManagerDlg::ManageWindow& window = ManageWindowSlot();
    return window ? window(owner, library, held) : ShowManageHeldLibrary(owner, library, held);
}

QWidget* MainWindow()
{
    CWnd* main = platform::GetMainWnd();
    return main ? main->GetWidget() : nullptr;
}

// The same state the menu shows: the command may also arrive without the menu item.
bool MayManageLibraries()
{
    // Without a file subsystem nothing counts as restricted, so the library query alone decides.
    const CFileSubsystem* files = GetFileSubsystem();
    return !(files && files->IsRestricted()) && menu_states::IsLibraryAvailable();
}

}  // namespace

CLibraryManagerDlg::CLibraryManagerDlg() : CLibraryManagerDlg(MainWindow()) {}

CLibraryManagerDlg::CLibraryManagerDlg(QWidget* parent) : CVXFormDialog(parent, kTemplateId)
{
    SetTitle(CStr(kTitleId));
    m_libraries = AddField(std::make_unique<CVXComboBoxField>(kLibraryControl));
    m_manage = AddField(std::make_unique<CVXButtonField>(kManageControl));
    // Needs m_libraries, so it must follow the AddField calls.
    FillLibraries();
    if (m_manage)
        m_manage->AddClickHandler(this, &CLibraryManagerDlg::OnManage, 0);
}

void CLibraryManagerDlg::FillLibraries()
{
    if (!m_libraries)
        return;
    for (std::int32_t category = 0; category < NLibraries::kCategoryCount; ++category) {
        if (category == NLibraries::kNoLibrary || !NLibraries::HasLibrary(category))
            continue;
        const CFileSpec library(NLibraries::GetLibraryPathOfCategory(category));
        if (!library.Exists())
            continue;
        // Asked before the item is added, so the first library actually listed is selected even
        // when lower categories were skipped.
        const bool first = m_libraries->GetCount() == 0;
        // Rows and categories drift apart once one is skipped: with only categories 3 and 5
        // listed, row 1 carries 5.
        m_libraries->AddItemData(library.GetName(), static_cast<std::uint32_t>(category), first);
    }
}

int CLibraryManagerDlg::OnManage(zEvent*)
{
    const int index = m_libraries ? m_libraries->GetSelectedIndex() : -1;
    if (index < 0)
        return 1;
    const auto category = static_cast<std::int32_t>(m_libraries->GetItemData(index));
    const CFileSpec library(NLibraries::GetLibraryPathOfCategory(category));
    // A library file gone since the list was filled opens nothing (and says nothing).
    if (!IsWindowsLibrary(library))
        return 1;

    // The management window must not offer folders that are gone.
    std::vector<CFileSpec> folders;
    // Runs before the load below, so a library opened for the first time is read without the
    // vanished folders.
    const int status = NLibraries::EnumLibraryFolders(library, folders);
    // One that could not be written back would still list the vanished folders there.
    if (status == NLibraries::kWriteFailed)
        CLogMessage().Warning(NLibraries::DescribeFailure(status, library));

    // A library managed before in this dialog opens as the user left it.
    auto held = m_held.find(category);
    if (held == m_held.end()) {
        SHeldLibrary loaded;
        const int read = NLibraries::LoadShellLibrary(library, loaded.library);
        if (read != NLibraries::kOk) {
            CWnd owner(GetWnd());
            CLogMessage().Warning(NLibraries::DescribeFailure(read, library), &owner);
            return 1;
        }
        // Stored only after a successful load; a failed one leaves no entry, and the next click
        // reads the file again.
        held = m_held.emplace(category, std::move(loaded)).first;
    }
    // The window edits a copy: its Cancel leaves what an earlier OK of it held.
    platform::ShellLibrary edited;
    edited.LoadFromText(held->second.library.ToText());
    // Taken from the copy, not from the held library, so a difference made by the text round trip
    // alone does not count as an edit.
    const std::string before = edited.ToText();
    if (ShowManageWindow(GetWnd(), library, edited) == NLibraries::kOk && edited.ToText() != before) {
        held->second.library = std::move(edited);
        held->second.changed = true;
    }
    return 1;
}

// A failed write does not stop the loop. With three changed libraries and the second failing, the
// other two are written and lose their flag, so the next OK retries just the second.
bool CLibraryManagerDlg::CanCloseOnOK()
{
    bool written = true;
    for (auto& [category, held] : m_held) {
        if (!held.changed)
            continue;
        const CFileSpec library(NLibraries::GetLibraryPathOfCategory(category));
        if (held.library.Save(std::filesystem::path(library.GetFullPath().ToUtf8())) != platform::ShellLibraryStatus::Ok) {
            CWnd owner(GetWnd());
            CLogMessage().Warning(NLibraries::DescribeFailure(NLibraries::kWriteFailed, library), &owner);
            written = false;
            continue;
        }
        held.changed = false;
    }
    return written;
}

CLibraryManagerDlg::ManageWindow CLibraryManagerDlg::SetManageWindow(ManageWindow window)
{
    return std::exchange(ManageWindowSlot(), std::move(window));
}

void BindLibraryManagerCommand(CMainFrameBase& frame)
{
    SEventHandler entry;
    entry.kind = kEventMenuCommand;
    // The frame as listener lets its RemoveMenuCommandHandlers drop this entry on closing.
    entry.listener = &frame;
    entry.idFirst = entry.idLast = CLibraryManagerDlg::kCommandId;
    entry.handler = [](zEvent*) {
        if (MayManageLibraries()) {
            // The held edits live in this local dialog, so whatever OK has not written is gone
            // when it ends.
            CLibraryManagerDlg dialog;
            dialog.RunModal();
        }
        return 1;
    };
    frame.GetMainMenu().AddHandler(entry);
}
