/*
 * Takes a parent folder and a new name through two fields bound to the dialog's members and makes
 * the folder on OK. CanCloseOnOK does the work in order: the base class's check, the name check,
 * the creation, the message with the result. Only the two checks can keep the dialog open.
 */
#include "app/mainframe/CreateDirectoryDlg.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "core/files/FileSpec.h"
#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "platform/ProgramFolder.h"
#include "storage/gui/VXDirSelectEditField.h"
#include "ui/fields/edit/CharFilter.h"
#include "ui/fields/edit/VXTextEditField.h"

namespace {

constexpr unsigned kFileSystemError = 2719;
constexpr unsigned kFolderReady = 3660;
constexpr unsigned kFolderNotCreated = 3692;
constexpr unsigned kBadFolderName = 3696;

CStr Quoted(const CStr& path)
{
    return CStr(u"\"") + path + CStr(u"\"");
}

}  // namespace

CreateDirectoryDlg::CreateDirectoryDlg(QWidget* parent)
    : CVXFormDialog(parent, kTemplateId), m_directory(CStr::FromUtf8(platform::ProgramFolder().string()))
{
    AddField(std::make_unique<CVXDirSelectEditField>(kDirectoryControl, &m_directory));
    AddField(std::make_unique<CVXTextEditField>(kNameControl, &m_newName, kMaxNameLength, char_filter::DefaultText, 0, 0));
}

bool CreateDirectoryDlg::IsValidFolderName(const CStr& name)
{
    if (name.IsEmpty() || name.GetAt(0) == u'.')
        return false;
    // Control characters, codes below 0x20 and 0x7F, are refused along with both slashes.
    for (int i = 0; i < name.GetLength(); ++i) {
        const char16_t c = name.GetAt(i);
        if (c == u'/' || c == u'\\' || c < 0x20 || c == 0x7F)
            return false;
    }
    return true;
}

bool CreateDirectoryDlg::CanCloseOnOK()
{
    if (!CVXFormDialog::CanCloseOnOK())
        return false;
    // The copy is trimmed, not the member: for " data " the folder is "data", while m_newName
    // keeps its spaces.
    CStr name = m_newName;
    name.Trim();
    if (!IsValidFolderName(name)) {
        CLogMessage().Warning(kBadFolderName);
        return false;
    }
    const std::filesystem::path parent(CFileSpec(m_directory).GetFullPath().ToUtf8());
    const std::filesystem::path folder = parent / name.ToUtf8();
    const CStr path = CStr::FromUtf8(folder.string() + "/");
    // Only the last level is made: a parent that does not exist fails.
    std::error_code error;
    // A folder that is there already is no error: creation is skipped and the ready message
    // follows.
    if (!std::filesystem::is_directory(folder, error)) {
        std::filesystem::create_directory(folder, error);
        if (error)
            CLogMessage().Warning(CStr(LoadFormat(kFileSystemError) % Quoted(path)));
    }
    // The disk is asked again, so a failed creation gives two messages: the file-system error,
    // then this one.
    const bool ready = std::filesystem::is_directory(folder, error);
    CLogMessage().Warning(CStr(LoadFormat(ready ? kFolderReady : kFolderNotCreated) % path));
    return true;
}
