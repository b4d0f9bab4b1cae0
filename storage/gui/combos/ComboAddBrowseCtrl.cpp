#include "storage/gui/combos/ComboAddBrowseCtrl.h"

#include <QWidget>

#include "core/gui/QtText.h"
#include "platform/gui/ComboBoxAdapter.h"
#include "platform/gui/ControlInfo.h"
#include "resources/StyleFlags.h"
#include "storage/attributes/FAttrGroup.h"
#include "storage/attributes/FileAttr.h"
#include "storage/cache/DeclinedBuilds.h"
#include "storage/cache/SettledStamp.h"
#include "storage/files/FileTypeData.h"
#include "storage/gui/combos/ComboBrowse.h"
#include "storage/gui/combos/ComboFolders.h"
#include "storage/manager/FileManager.h"
#include "storage/sections/CoordSubset.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/selection/FileTypeTitles.h"
#include "storage/selection/Libraries.h"

namespace {

constexpr unsigned int kBrowseTextId = 2840;
constexpr unsigned int kBrowseTitleId = 1613;
constexpr unsigned int kBrowseButtonId = 2429;
constexpr std::int32_t kBrowseSelectionKind = 4;

// Files of other instrument kinds are kept out of a browse from a document of one kind:
// {document block id, the two identity kinds left out}, the first compatible row wins.
struct SKindExclusion {
    std::uint16_t blockId;
    std::int32_t kinds[2];
};
constexpr SKindExclusion kKindExclusions[] = {{300, {1, 5}}, {501, {2, 5}}, {901, {2, 1}}};

std::vector<std::int32_t> ExcludedKindsFor(const CCoordSubset* document)
{
    if (document) {
        for (const SKindExclusion& row : kKindExclusions) {
            if (document->IsFileTypeCompatible(row.blockId))
                return {row.kinds[0], row.kinds[1]};
        }
    }
    return {};
}

// The text a chosen entry gives the value: its own, but for an entry shown by its file's
// name alone because the folder's cache does not hold the file (the user said No to
// building it), whose description is read from the file's header now that it is chosen.
CStr ChosenEntryText(CFileManager* manager, const CStr& text, const CStr& path)
{
    if (!manager || path.IsEmpty())
        return text;
    const CFileSpec file(path);
    CFAttrGroup attributes;
    std::int64_t time = 0;
    if (text.Text() != file.GetFileName().Text() || !manager->PeekUncachedFile(file, attributes, time))
        return text;
    const CStr description = attributes.GetValue(FileAttrId::Description);
    return description.IsEmpty() ? text : description;
}

}  // namespace

CComboBrowseCreate::~CComboBrowseCreate() = default;

bool CComboBrowseCreate::CanCreate()
{
    return false;
}

std::unique_ptr<CCoordSubset> CComboBrowseCreate::CreateNewFile(const CFileSpec&)
{
    return nullptr;
}

const CStr& CComboAddBrowseCtrl::BrowsePrefix()
{
    static const CStr prefix(u"\u2022 ");
    return prefix;
}

CComboAddBrowseCtrl::CComboAddBrowseCtrl(int controlId, CStr* boundText, CFileSelectorInfo& category,
                                         const CStr& pattern)
    : CVXComboBoxField(controlId),
      m_boundText(boundText),
      m_browseText(kBrowseTextId),
      m_pattern(pattern),
      m_category(&category),
      m_createPolicy(std::make_shared<CComboBrowseCreate>())
{
    const CStr location = GetLocation();
    m_library = IsWindowsLibrary(CFileSpec(location));
    // Every folder starts at time 0, so the first check finds a change.
    for (const CFileSpec& folder : ListLocationFolders(location)) {
        m_folderTimes.emplace(folder.GetFullPath(), 0);
        m_folders.push_back(folder.GetFullPath());
    }
}

CComboAddBrowseCtrl::~CComboAddBrowseCtrl() = default;

void CComboAddBrowseCtrl::StoreText()
{
    if (m_boundText)
        *m_boundText = GetControlText();
}

void CComboAddBrowseCtrl::Refresh() {}

bool CComboAddBrowseCtrl::GetSelectedFile(CFileSpec&)
{
    OnBrowse(FileAttrId::Description);
    return false;
}

void CComboAddBrowseCtrl::UpdateList()
{
    if (m_showBrowse)
        AddItemData(BrowsePrefix() + m_browseText, kNoFile, false);
    RememberSelection();
}

bool CComboAddBrowseCtrl::GetSelectedFile(CFileSpec& spec, bool textFallback)
{
    OnBrowse(FileAttrId::Description);
    int index = SelectedFileIndex();
    if (index < 0) {
        if (!textFallback)
            return false;
        FindFileIndex(index);
        if (index < 0)
            return false;
    }
    // Every item has its path at its own index, so the path index names the item too.
    const CStr path = index < static_cast<int>(m_paths.size()) ? m_paths[index] : CStr();
    if (m_boundText)
        *m_boundText = ChosenEntryText(FileManager(), GetItemText(index), path);
    if (!path.IsEmpty())
        spec.SetPath(path);
    return true;
}

int CComboAddBrowseCtrl::FindFileIndex(int& index)
{
    CFileManager* manager = FileManager();
    if (m_boundText && !m_boundText->IsEmpty() && manager) {
        for (std::size_t i = 0; i < m_paths.size(); ++i) {
            if (m_paths[i].IsEmpty())
                continue;
            if (manager->GetFileAttribute(CFileSpec(m_paths[i]), FileAttrId::Description).Compare(*m_boundText) == 0)
                index = static_cast<int>(i);
        }
    }
    return static_cast<int>(m_paths.size());
}

void CComboAddBrowseCtrl::SetBoundText(const CStr& text)
{
    if (m_boundText)
        *m_boundText = text;
}

CStr CComboAddBrowseCtrl::GetBoundText() const
{
    return m_boundText ? *m_boundText : CStr();
}

CComboAddBrowseCtrl::EBrowseResult CComboAddBrowseCtrl::OnBrowse(std::uint16_t attributeId)
{
    // Every selection change passes here, so a cancelled browse returns to the user's
    // latest choice.
    const int selected = GetSelectedIndex();
    if (selected < 0 || !IsBrowseEntry(selected)) {
        RememberSelection();
        return kNoBrowse;
    }

    SComboBrowseRequest request;
    GetFileSelectType(request.type, kBrowseSelectionKind);
    request.type.LoadTitle(kBrowseTitleId);
    TitleSelectionForType(request.type, m_pattern, false);
    request.type.LoadButtonText(kBrowseButtonId);
    request.type.SetMultiSelect(0);
    request.type.SetMustExist(m_createPolicy->CanCreate() ? 0 : 1);
    request.directoryRecord = m_category;

    CFileSpec start;
    start.SetDirectory(m_category->GetLocationSpec().GetLocation());
    start.SetName(CStr(u"*"));
    start.SetExtension(CFileSpec(m_pattern).GetExtension());
    const SFileTypeEntry& type = CFileTypeData().FindType(m_pattern);
    request.startPath = start.GetFullPath();
    if (NLibraries::IsLibraryCategory(type.libraryCategory)) {
        const CFileSelectorInfo& library = NLibraries::GetLibrarySelectorInfo(type.libraryCategory);
        request.startPath = library.IsLibrary() ? library.GetLocation() : CStr();
    }
    // Adsorptive files serve every instrument kind.
    if (m_pattern.CompareNoCase(CStr(u"*.ADP")) != 0)
        request.excludedIdentityKinds = ExcludedKindsFor(GetActiveDocument());
    request.typeFilter = type.typeId;

    const SComboBrowseResult result = RunComboBrowse(request);
    if (!result.accepted || result.file.IsEmpty()) {
        SelectItem(m_previousSelection, true);
        RememberSelection();
        return kBrowseCancelled;
    }

    const int last = GetCount() - 1;
    if (last >= 0 && IsBrowseEntry(last) && Combo())
        Combo()->DeleteString(last);
    const CFileSpec file(result.file);
    if (!file.Exists() && m_createPolicy->CanCreate())
        m_createPolicy->CreateNewFile(file);  // the new document is not kept open

    CStr display;
    if (CFileManager* manager = FileManager()) {
        // The file's folder may never have been listed: its cache learns of the file first.
        FileListing records;
        manager->ListFolderAttributes(file, records, FileAttrList(), FileAttrList());
        display = manager->GetFileAttribute(file, attributeId);
        // A file its folder's cache does not hold (the user said No to building it) tells
        // its own attribute.
        CFAttrGroup attributes;
        std::int64_t time = 0;
        if (display.IsEmpty() && manager->PeekUncachedFile(file, attributes, time))
            display = attributes.GetValue(attributeId);
    }
    // A file without that attribute still needs a text the user can recognise.
    if (display.IsEmpty())
        display = file.GetFileName();
    const int added = AddItemData(display, AddPath(file.GetFullPath()), true);
    AddItemData(m_browseText, kNoFile, false);
    SelectItem(added, true);
    if (m_boundText)
        *m_boundText = display;
    RememberSelection();
    return kBrowseAccepted;
}

bool CComboAddBrowseCtrl::FoldersChanged()
{
    const std::vector<CFileSpec> folders = ListLocationFolders(GetLocation());
    std::vector<CStr> paths;
    paths.reserve(folders.size());
    for (const CFileSpec& folder : folders)
        paths.push_back(folder.GetFullPath());

    // Another location, or a library that gained or lost a folder, lists other files
    // even when every folder's own time is as it was.
    bool changed = paths.size() != m_folders.size();
    for (std::size_t i = 0; !changed && i < paths.size(); ++i)
        changed = paths[i].Text() != m_folders[i].Text();
    m_folders = paths;

    // A time seen within its own second may hide a file added later in that
    // second: it is not kept, so the next check finds a change again.
    const std::int64_t lookedAt = LookMoment();
    for (const CFileSpec& folder : folders) {
        std::int64_t& stored = m_folderTimes.try_emplace(folder.GetFullPath(), 0).first->second;
        const std::int64_t time = folder.GetDirectoryTime();
        if (time != stored)
            changed = true;
        stored = IsSettledStamp(time, lookedAt) ? time : 0;
    }
    return changed;
}

bool CComboAddBrowseCtrl::PassesFilters(const CFileSpec& spec)
{
    CFileManager* manager = FileManager();
    if (!manager)
        return true;
    for (const SAttributeFilter& filter : m_filters) {
        const CStr value = manager->GetFileAttribute(spec, filter.id);
        if (value.IsEmpty())
            continue;
        if ((value == filter.value) != (filter.mustEqual != 0))
            return false;
    }
    return true;
}

void CComboAddBrowseCtrl::SetCreatePolicy(std::shared_ptr<CComboBrowseCreate> policy)
{
    if (policy)
        m_createPolicy = std::move(policy);
}

bool CComboAddBrowseCtrl::IsBrowseEntry(int index) const
{
    return index >= 0 && index < GetCount() && GetItemText(index).Text() == m_browseText.Text();
}

CStr CComboAddBrowseCtrl::GetControlText() const
{
    const QWidget* window = GetWindow();
    if (!window || !Combo() || (platform::StyleOf(window) & res::style::CBS_DROPDOWN) == 0)
        return CStr();
    return FromQString(Combo()->GetEditText());
}

bool CComboAddBrowseCtrl::Attach(IFieldOwner* owner)
{
    if (!CVXComboBoxField::Attach(owner))
        return false;
    RememberSelection();
    return true;
}

CStr CComboAddBrowseCtrl::GetItemText(int index) const
{
    CStr text = CVXComboBoxField::GetItemText(index);
    const CStr& prefix = BrowsePrefix();
    if (text.Left(prefix.GetLength()).Text() == prefix.Text())
        text.Delete(0, prefix.GetLength());
    return text;
}

bool CComboAddBrowseCtrl::Commit()
{
    if (!CVXComboBoxField::Commit())
        return false;
    StoreText();
    return true;
}

void CComboAddBrowseCtrl::OnControlSelectionChanged()
{
    const CDeclinedBuildScope declined;
    CVXComboBoxField::OnControlSelectionChanged();
}

CStr CComboAddBrowseCtrl::GetLocation() const
{
    return m_category ? m_category->GetLocation() : CStr();
}

std::uint32_t CComboAddBrowseCtrl::AddPath(const CStr& path)
{
    m_paths.push_back(path);
    return static_cast<std::uint32_t>(m_paths.size() - 1);
}

void CComboAddBrowseCtrl::RememberSelection()
{
    if (GetWindow())
        m_previousSelection = GetSelectedIndex();
}

int CComboAddBrowseCtrl::SelectedFileIndex() const
{
    const int selected = GetSelectedIndex();
    if (selected < 0)
        return -1;
    const std::uint32_t data = GetItemData(selected);
    return data == kNoFile || data >= m_paths.size() ? -1 : static_cast<int>(data);
}

CFileManager* CComboAddBrowseCtrl::FileManager() const
{
    return GetComboFileManager();
}
