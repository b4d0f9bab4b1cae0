#include "storage/gui/combos/FileSelectComboField.h"

#include <string>

#include "storage/files/FileTypeData.h"
#include "storage/gui/combos/ComboFolders.h"
#include "storage/manager/FileManager.h"
#include "storage/sections/CoordSubset.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

constexpr unsigned int kDefaultMethodTextId = 1833;
constexpr std::int32_t kMethodLibraryCategory = 3;

CFileSelectorInfo& CategoryRecord(std::int32_t libraryCategory)
{
    CFileSubsystem* subsystem = GetFileSubsystem();
    return subsystem ? subsystem->GetCategorySelectorInfo(libraryCategory) : GetEmptySelectorInfo();
}

}  // namespace

CFileSelectComboField::CFileSelectComboField(int controlId, CFileSelectorInfo& category, CStr* boundText,
                                             const CStr& pattern, bool showCurrentValue, const CStr& requiredText)
    : CComboAddBrowseCtrl(controlId, boundText, category, pattern),
      m_showCurrentValue(showCurrentValue ? 1 : 0),
      m_requiredText(requiredText)
{
}

CFileSelectComboField::~CFileSelectComboField() = default;

void CFileSelectComboField::Refresh()
{
    Rebuild(true);
}

bool CFileSelectComboField::GetSelectedFile(CFileSpec& spec)
{
    return GetSelectedFile(spec, false);
}

void CFileSelectComboField::UpdateList()
{
    Rebuild(false);
}

void CFileSelectComboField::FillFiles()
{
    CFileManager* manager = FileManager();
    if (!manager)
        return;
    CFileSpec patternSpec;
    patternSpec.SetName(CStr(u"*"));
    patternSpec.SetExtension(CFileSpec(m_pattern).GetExtension());

    const CStr folder = GetListFolder();
    if (folder.IsEmpty())
        return;
    // After a No to building the folder's cache the files it does not hold are offered
    // too, by their names: the user's files never silently vanish from the choice, and
    // only the one chosen is read.
    FileListing records;
    manager->ListEveryFolderFile(CFileSpec(folder), records);
    const bool noValue = !m_boundText || m_boundText->IsEmpty();
    for (std::size_t i = 0; i < records.size(); ++i) {
        const SFileListingRecord& record = records[i];
        // A file listed by its name alone has an identity nobody knows yet: it is offered.
        if (!m_requiredText.IsEmpty() && record.held && record.identity != m_requiredText)
            continue;
        if (!CFileSpec(record.fileName).HasSameExtension(patternSpec))
            continue;
        CFileSpec file;
        file.SetDirectory(record.folder);
        file.SetFileName(record.fileName);
        if (!PassesFilters(file) || !AcceptFile(file))
            continue;
        // A file without a description is shown by its name rather than as a blank item.
        const CStr& text = record.description.IsEmpty() ? record.fileName : record.description;
        // Without a value the first file is shown, unless the list has an entry for none.
        AddItemData(text, AddPath(file.GetFullPath()), i == 0 && noValue && !m_emptyEntry);
    }
}

bool CFileSelectComboField::AcceptFile(const CFileSpec&)
{
    return true;
}

void CFileSelectComboField::Rebuild(bool force)
{
    // The folder times are brought up to date even by a forced rebuild.
    if (!FoldersChanged() && !force)
        return;
    ResetContent();
    m_paths.clear();
    if (m_emptyEntry) {
        // No value is shown as the entry for none.
        AddItemData(m_emptyText, kNoFile, !m_boundText || m_boundText->IsEmpty());
        AddPath(CStr());
    }
    // A list of descriptions shows the document's value first, whatever the files read.
    if (!ValueNamesItsFile()) {
        if (m_showCurrentValue && m_boundText && !m_boundText->IsEmpty()) {
            CComboAddBrowseCtrl::AddItemData(*m_boundText, kNoFile, true);
            AddPath(CStr());
        }
        m_valueListed = true;
        FillFiles();
        CComboAddBrowseCtrl::UpdateList();
        return;
    }
    // A method is selected as its file's own entry, where the list has it, so that the files
    // keep one order whatever is chosen (a user who picks by position gets what the position
    // showed before); a value no file shows is listed first.
    const int valueAt = GetCount();
    m_valueListed = false;
    FillFiles();
    if (m_showCurrentValue && m_boundText && !m_boundText->IsEmpty() && !m_valueListed) {
        InsertItemData(valueAt, *m_boundText, kNoFile, true);
        AddPath(CStr());
    }
    m_valueListed = true;  // files added later (a browse) are selected by their own rule
    CComboAddBrowseCtrl::UpdateList();
}

int CFileSelectComboField::AddItemData(const CStr& text, std::uint32_t data, bool select)
{
    if (m_showCurrentValue && !m_valueListed && ValueNamesItsFile() && data != kNoFile && m_boundText &&
        !m_boundText->IsEmpty() && text == *m_boundText) {
        m_valueListed = true;
        select = true;
    }
    return CComboAddBrowseCtrl::AddItemData(text, data, select);
}

void CFileSelectComboField::SetValue(const CStr& text)
{
    SetBoundText(text);
    Rebuild(true);
}

void CFileSelectComboField::SetShowBrowse(bool show)
{
    m_showBrowse = show;
}

void CFileSelectComboField::SetEmptyEntry(bool on, const CStr& text)
{
    m_emptyEntry = on ? 1 : 0;
    m_emptyText = text;
}

void CFileSelectComboField::AddAttributeFilter(std::uint16_t attributeId, const CStr& value, bool mustEqual)
{
    m_filters.push_back({static_cast<std::uint8_t>(mustEqual ? 1 : 0), value, attributeId});
}

void CFileSelectComboField::AddAttributeFilter(std::uint16_t attributeId, int value)
{
    AddAttributeFilter(attributeId, CStr::FromUtf8(std::to_string(value)), true);
}

void CFileSelectComboField::Load()
{
    Rebuild(true);
    CComboAddBrowseCtrl::Load();
}

bool CFileSelectComboField::OnSelChange()
{
    // A cancelled browse goes back to a choice already committed.
    if (OnBrowse(FileAttrId::Description) == kBrowseCancelled)
        return false;
    return SelectedFileIndex() >= 0;
}

CStr CFileSelectComboField::GetListFolder() const
{
    const std::int32_t category = CFileTypeData().FindType(m_pattern).libraryCategory;
    CFileSubsystem* subsystem = GetFileSubsystem();
    if (category == NoLibraryCategory || !subsystem)
        return GetLocation();
    return subsystem->GetCategoryDirectory(category);
}

CMethodCombo::CMethodCombo(int controlId, CStr* boundText, std::uint16_t defaultMethodId, const CStr& requiredText)
    : CFileSelectComboField(controlId, CategoryRecord(kMethodLibraryCategory), boundText, CStr(u"*.MTH"), true,
                            requiredText),
      m_defaultMethodId(defaultMethodId)
{
}

CMethodCombo::~CMethodCombo() = default;

void CMethodCombo::FillFiles()
{
    if (CFileSubsystem* subsystem = GetFileSubsystem()) {
        if (const CCoordSubset* method = subsystem->FindRegisteredSubset(m_defaultMethodId))
            AddItemData(CStr(kDefaultMethodTextId), AddPath(method->GetFileSpec().GetFullPath()), false);
    }
    CFileSelectComboField::FillFiles();
}
