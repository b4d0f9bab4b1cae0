/*
 * Edits the folder list of one shell library on a private working copy, m_library, which the
 * constructors fill from the file or from a library the caller holds. The Add, Remove and Default
 * handlers change that copy, set m_changed once a change has gone through, and call Fill, which
 * rebuilds the list and ends in UpdateButtons. A list row and the folder's index in the library
 * are the same number, and the handlers rely on that. Nothing leaves the copy before accept, which
 * writes the file or updates the held library. The two functions at the end run the dialog modally
 * and turn its outcome into an NLibraries status.
 */
#include "storage/gui/LibraryManageDialog.h"

#include <QFont>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <optional>
#include <vector>

#include "core/gui/QtText.h"
#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "platform/ShellLibrary.h"
#include "platform/gui/DialogTemplateBuilder.h"
#include "platform/gui/Wnd.h"
#include "resources/ResourceModule.h"
#include "storage/gui/FolderPicker.h"
#include "storage/selection/Libraries.h"

namespace {

constexpr unsigned int kTemplateId = 4310;
constexpr int kFolderListId = 1002;
constexpr int kAddId = 1003;
constexpr int kRemoveId = 1004;
constexpr int kDefaultId = 1005;
constexpr int kOkId = 1;
constexpr int kCancelId = 2;

constexpr unsigned int kDefaultFolderText = 4311;
constexpr unsigned int kBrowserTitle = 4312;
constexpr unsigned int kRemoveLastQuestion = 4317;

CStr FolderText(const platform::ShellLibraryFolder& folder)
{
    // A location of another system is shown as it is stored.
    return CStr::FromUtf8(folder.path.empty() ? folder.location : folder.path.string());
}

}  // namespace

CLibraryManageDialog::CLibraryManageDialog(QWidget* parent, const CFileSpec& library)
    : QDialog(parent), m_file(library), m_library(std::make_unique<platform::ShellLibrary>())
{
    // The status has to be stored before Fill, because UpdateButtons enables the buttons by it.
    m_loadStatus = NLibraries::LoadShellLibrary(library, *m_library);
    BuildWidgets();
    Fill(0);
}

// The copy is made by turning the held library into text and parsing that again. If the held
// library is not Ok or its text does not parse, the status is kMalformed: the three editing
// buttons are then disabled and accept hands nothing over.
CLibraryManageDialog::CLibraryManageDialog(QWidget* parent, const CFileSpec& library, platform::ShellLibrary& held)
    : QDialog(parent), m_file(library), m_library(std::make_unique<platform::ShellLibrary>()), m_held(&held)
{
    // A copy: the caller's library changes only at OK.
    m_loadStatus = held.GetStatus() == platform::ShellLibraryStatus::Ok &&
                           m_library->LoadFromText(held.ToText()) == platform::ShellLibraryStatus::Ok
                       ? NLibraries::kOk
                       : NLibraries::kMalformed;
    BuildWidgets();
    Fill(0);
}

// Defined here because the header only forward-declares the types behind the two unique_ptr
// members, and deleting them needs the complete types.
CLibraryManageDialog::~CLibraryManageDialog() = default;

void CLibraryManageDialog::BuildWidgets()
{
    // Without the template m_instance stays null and so do the control pointers, which is why the
    // other methods test each pointer before using it.
    if (const res::DialogTemplate* dialogTemplate = res::FindDialog(kTemplateId))
        m_instance = platform::BuildDialogTemplate(*dialogTemplate, this);
    if (!m_instance)
        return;
    m_list = qobject_cast<QListWidget*>(m_instance->GetDlgItem(kFolderListId));
    m_add = qobject_cast<QPushButton*>(m_instance->GetDlgItem(kAddId));
    m_remove = qobject_cast<QPushButton*>(m_instance->GetDlgItem(kRemoveId));
    m_default = qobject_cast<QPushButton*>(m_instance->GetDlgItem(kDefaultId));
    if (m_list)
        connect(m_list, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });
    if (m_add)
        connect(m_add, &QPushButton::clicked, this, [this] { OnAdd(); });
    if (m_remove)
        connect(m_remove, &QPushButton::clicked, this, [this] { OnRemove(); });
    if (m_default)
        connect(m_default, &QPushButton::clicked, this, [this] { OnSetDefault(); });
    // OK runs the overridden accept, which may refuse to close; Cancel goes straight to reject,
    // and the working copy is dropped with the dialog.
    if (auto* ok = qobject_cast<QPushButton*>(m_instance->GetDlgItem(kOkId)))
        connect(ok, &QPushButton::clicked, this, [this] { accept(); });
    if (auto* cancel = qobject_cast<QPushButton*>(m_instance->GetDlgItem(kCancelId)))
        connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
}

void CLibraryManageDialog::Fill(int selectRow)
{
    if (!m_list)
        return;
    m_list->clear();
    // Rows are added in GetFolders order and none is skipped, even a folder without a local path;
    // the handlers pass the row back to the library as an index.
    for (const platform::ShellLibraryFolder& folder : m_library->GetFolders()) {
        const CStr text = FolderText(folder);
        const CStr shown = folder.isDefaultSave ? CStr(LoadFormat(kDefaultFolderText) % text.ToWide()) : text;
        auto* item = new QListWidgetItem(ToQString(shown), m_list);
        if (folder.isDefaultSave) {
            QFont font = item->font();
            font.setBold(true);
            item->setFont(font);
        }
    }
    // After the last of three folders is removed, selectRow is 2 and count is 2, so the clamp
    // gives row 1. The count test is needed because std::clamp with an upper bound of -1 would be
    // undefined.
    if (m_list->count() > 0)
        m_list->setCurrentRow(std::clamp(selectRow, 0, m_list->count() - 1));
    // Called directly as well, since an empty list selects no row and the signal cannot be counted
    // on to disable Remove and Default.
    UpdateButtons();
}

void CLibraryManageDialog::UpdateButtons()
{
    const bool usable = m_loadStatus == NLibraries::kOk;
    // A row counts as selected only in a usable library, so a failed load disables all three
    // buttons.
    const bool selected = usable && m_list && m_list->currentRow() >= 0;
    if (m_add)
        m_add->setEnabled(usable);
    if (m_remove)
        m_remove->setEnabled(selected);
    if (m_default)
        m_default->setEnabled(selected);
}

void CLibraryManageDialog::OnAdd()
{
    // Taken before anything is added: the empty test further down asks whether the library had no
    // folders before this call.
    const std::vector<platform::ShellLibraryFolder> folders = m_library->GetFolders();
    const int row = m_list ? m_list->currentRow() : -1;
    CStr start;
    // The browser opens at the selected folder; with no selection, or a folder that has no local
    // path, start stays empty.
    if (row >= 0 && static_cast<std::size_t>(row) < folders.size())
        start = CStr::FromUtf8(folders[static_cast<std::size_t>(row)].path.string());
    const std::optional<CStr> chosen = PickFolder(this, CStr(kBrowserTitle), CStr(), start);
    if (!chosen || chosen->IsEmpty())
        return;
    const std::filesystem::path folder(chosen->ToUtf8());
    // A folder that is already in the library is not added twice: its row is just selected, and
    // m_changed stays as it was.
    std::size_t index = m_library->FindFolder(folder);
    if (index == platform::ShellLibrary::npos) {
        if (!m_library->AddFolder(folder))
            return;
        // AddFolder reports only success here, so the new folder's index is looked up for the
        // default setting and for the selection.
        index = m_library->FindFolder(folder);
        // The first folder of an empty library is where new files go.
        if (folders.empty())
            m_library->SetDefaultSaveFolderAt(index);
        m_changed = true;
    }
    Fill(static_cast<int>(index));
}

void CLibraryManageDialog::OnRemove()
{
    const int row = m_list ? m_list->currentRow() : -1;
    const std::vector<platform::ShellLibraryFolder> folders = m_library->GetFolders();
    if (row < 0 || static_cast<std::size_t>(row) >= folders.size())
        return;
    if (folders.size() == 1) {
        // The last folder is where the library's new files are saved: without it there is
        // nowhere to save them.
        CWnd owner(this);
        CLogMessage question;
        question.AskYesNoDefaultNo(kRemoveLastQuestion, &owner);
        if (!question.IsYes())
            return;
    }
    if (!m_library->RemoveFolderAt(static_cast<std::size_t>(row)))
        return;
    m_changed = true;
    // The same row number now selects the folder that moved up into the gap; Fill clamps it when
    // the last row was removed.
    Fill(row);
}

void CLibraryManageDialog::OnSetDefault()
{
    const int row = m_list ? m_list->currentRow() : -1;
    // The row is tested before the cast, which would turn -1 into a huge index.
    if (row < 0 || !m_library->SetDefaultSaveFolderAt(static_cast<std::size_t>(row)))
        return;
    m_changed = true;
    Fill(row);
}

void CLibraryManageDialog::accept()
{
    // The held library receives the copy as text, the reverse of the constructor, and the file is
    // left to the caller. Clearing m_changed means that IsChanged returns false after a successful
    // OK.
    if (m_held && m_changed && m_loadStatus == NLibraries::kOk) {
        m_held->LoadFromText(m_library->ToText());
        m_changed = false;
    } else if (m_changed && m_loadStatus == NLibraries::kOk) {
        const std::filesystem::path file(m_file.GetFullPath().ToUtf8());
        // Returning without QDialog::accept keeps the dialog open, and m_changed is still true, so
        // the user can press OK again or cancel.
        if (m_library->Save(file) != platform::ShellLibraryStatus::Ok) {
            CLogMessage().Warning(NLibraries::DescribeFailure(NLibraries::kWriteFailed, m_file));
            return;
        }
        m_changed = false;
    }
    // With no change, control comes straight here and nothing is written.
    QDialog::accept();
}

int ShowManageLibrary(QWidget* parent, const CFileSpec& library)
{
    if (!IsWindowsLibrary(library))
        return NLibraries::kNotALibrary;
    CLibraryManageDialog dialog(parent, library);
    // The constructor has already tried to load the file, so a library that cannot be read gives a
    // warning and the dialog is not run.
    if (dialog.GetLoadStatus() != NLibraries::kOk) {
        CLogMessage().Warning(NLibraries::DescribeFailure(dialog.GetLoadStatus(), library));
        return dialog.GetLoadStatus();
    }
    return dialog.exec() == QDialog::Accepted ? NLibraries::kOk : NLibraries::kCancelled;
}

int ShowManageHeldLibrary(QWidget* parent, const CFileSpec& library, platform::ShellLibrary& held)
{
    CLibraryManageDialog dialog(parent, library, held);
    return dialog.exec() == QDialog::Accepted ? NLibraries::kOk : NLibraries::kCancelled;
}
