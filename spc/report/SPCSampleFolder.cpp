// The sample list taken afresh from the sample folder.
#include "core/text/Format.h"
#include "spc/report/SPCSampleList.h"
#include "storage/attributes/FAttrGroup.h"
#include "storage/attributes/FileAttr.h"
#include "storage/cache/FileListingRecord.h"
#include "storage/manager/FileManager.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

constexpr std::int32_t kSampleCategory = 1;
constexpr std::uint16_t kStateAttribute = 3;
constexpr int kExcludedState = 8;
const CStr kSampleExtension(u".SMP");

}  // namespace

void CSPCSampleList::RefreshFromDirectory()
{
    if (CFileSubsystem* files = GetFileSubsystem())
        RefreshFromDirectory(files->GetSelectorInfo(kSampleCategory).GetLocation());
}

void CSPCSampleList::RefreshFromDirectory(const CStr& folder)
{
    if (!m_allSamples || !m_fileManager)
        return;
    CFileSpec directory;
    directory.SetDirectory(folder);
    // No other sample family registers conditions of its own in this program, so files
    // in state 8 are the only ones left out beyond the file manager's own tests.
    const CStr excludedState = CStr(MakeFormat(CStr(u"%d")) % kExcludedState);
    const FileAttrList exclude{SFileAttr(kStateAttribute, excludedState)};
    FileListing listing;
    // After a No to building the folder's cache its other samples are taken too: the
    // build reads each of them whole anyway, so its state is read from its header here.
    m_fileManager->ListEveryFolderFile(directory, listing, FileAttrList(), exclude);
    m_files.Clear();
    for (const SFileListingRecord& record : listing) {
        CFileSpec file = directory;
        file.SetFileName(record.fileName);
        if (file.GetExtension().CompareNoCase(kSampleExtension) != 0)
            continue;
        if (!record.held) {
            CFAttrGroup attributes;
            std::int64_t time = 0;
            if (m_fileManager->PeekUncachedFile(file, attributes, time) &&
                attributes.GetValue(kStateAttribute) == excludedState)
                continue;
        }
        m_files.Append(file);
    }
}
