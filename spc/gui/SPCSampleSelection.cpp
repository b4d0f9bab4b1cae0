// The sample list's choice of sample files, in the program's file-list window.
#include <memory>
#include <vector>

#include "spc/report/SPCSampleList.h"
#include "storage/files/FileTypeData.h"
#include "storage/gui/selector/FileListSelector.h"
#include "storage/selection/FileSelectType.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

constexpr std::int32_t kSampleSelectKind = 11;
constexpr std::int32_t kSampleCategory = 1;
constexpr std::int32_t kSampleFileType = 300;
constexpr int kNoLimit = -1;

}  // namespace

bool CSPCSampleList::SelectSamples(const CStr& title)
{
    std::vector<CStr> paths;
    for (std::uint16_t i = 0; i < m_files.GetCount(); ++i)
        paths.push_back(m_files.GetAt(i).GetFullPath());

    SFileSelectType type;
    GetFileSelectType(type, kSampleSelectKind);
    type.SetTitle(title);
    type.buttonText.Empty();
    type.SetColumn6(0);
    type.SetSecondFilter(CFileTypeData().FindTypeById(kSampleFileType).wildcard);

    CFileSubsystem* files = GetFileSubsystem();
    CFileSelectorInfo* info = files ? &files->GetSelectorInfo(kSampleCategory) : nullptr;
    // The window edits copies: a cancelled choice leaves the list and the flag as they were.
    std::uint8_t all = m_allSamples != 0 ? 1 : 0;
    CFileListSelector selector(type, paths, &all, CStr(u"*.SMP"), info, kNoLimit);
    if (!selector.OnOK())
        return false;
    m_files.Clear();
    for (const CStr& path : paths)
        m_files.Append(CFileSpec(path));
    m_allSamples = all;
    return true;
}
