// Selections several subsystems share: a file of a category found by one of its
// attributes, and a picture file.
#include "core/text/Str.h"
#include "platform/ProgramFolder.h"
#include "storage/cache/FileListingRecord.h"
#include "storage/files/FileTypeData.h"
#include "storage/gui/selector/FileSelector.h"
#include "storage/manager/FileManager.h"
#include "storage/selection/FileSelectType.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

constexpr std::int32_t kPictureKind = 1;
constexpr unsigned int kPictureTitle = 2655;
constexpr unsigned int kPictureButton = 2432;
constexpr unsigned int kPictureCaption = 1353;
constexpr std::int32_t kMetafileType = 29;
constexpr std::int32_t kBitmapType = 30;
constexpr unsigned int kSvgCaption = 1386;
constexpr unsigned int kPngCaption = 1387;

}  // namespace

// The category gives both the directory to list and the wildcard to keep, so other file types
// found in that directory are passed over. The first file in listing order whose attribute equals
// the text wins; with no subsystem or no match the result is the empty specification.
CFileSpec FindFileByAttribute(std::int32_t libraryCategory, std::uint16_t attributeId, const CStr& text)
{
    CFileSubsystem* subsystem = GetFileSubsystem();
    if (!subsystem)
        return CFileSpec::Empty();
    CFileManager& manager = subsystem->GetFileManager();
    FileListing records;
    manager.ListFolderAttributes(CFileSpec(subsystem->GetCategoryDirectory(libraryCategory)), records, {}, {});
    const SFileTypeEntry& type = CFileTypeData().FindByCategory(libraryCategory);
    for (const SFileListingRecord& record : records) {
        const CFileSpec file(record.folder + record.fileName);
        // The extension is tested first, so the attribute is read only from files of the
        // category's type.
        if (file.HasExtensionOf(type.wildcard) && manager.GetFileAttribute(file, attributeId) == text)
            return file;
    }
    return CFileSpec::Empty();
}

void SetPictureFilters(CFileSelector& selector)
{
    // Pictures are drawn through Qt's readers, which also take SVG and PNG files.
    selector.AddTypeFilter(kMetafileType);
    selector.AddTypeFilter(kBitmapType);
    selector.GetFilterList().Add(CStr(kSvgCaption), CStr(u"*.SVG"));
    selector.GetFilterList().Add(CStr(kPngCaption), CStr(u"*.PNG"));
    selector.AddCombinedFilter(CStr(kPictureCaption));
}

CFileSpec ChoosePictureFile(QWidget* parent)
{
    SFileSelectType type;
    // The record is filled for the kind first, so the title, button text and flags set below take
    // the place of what it holds.
    GetFileSelectType(type, kPictureKind);
    type.LoadTitle(kPictureTitle);
    type.LoadButtonText(kPictureButton);
    type.SetMultiSelect(0);
    type.SetMustExist(1);
    CStr folder = CStr::FromUtf8(platform::ProgramFolder().string());
    if (!folder.IsEmpty() && folder.GetAt(folder.GetLength() - 1) != u'/')
        folder += u'/';
    CFileSelector selector(type, folder + L"*.EMF", nullptr, 0, CStr(), parent);
    SetPictureFilters(selector);
    // A selection that is not confirmed gives the empty specification. Multiple selection is off,
    // so the first selection is the whole choice.
    if (!selector.OnOK())
        return CFileSpec::Empty();
    return CFileSpec(selector.GetFirstSelection());
}
