// The questions other parts ask of the main frame's document-type tables: which type a
// file belongs to, which type a new document gets, which file types a document can be
// saved or exported as, and a type's file-state flags.

#include "app/mainframe/DocumentTypeQueries.h"

#include "app/mainframe/ExportCommand.h"
#include "app/mainframe/MainFrameBase.h"
#include "app/mainframe/NewSampleTypeChoice.h"
#include "storage/files/DocumentTypeFlags.h"
#include "storage/files/FileTypeData.h"
#include "storage/gui/selector/FileFilterList.h"
#include "storage/gui/selector/FileSelector.h"
#include "storage/manager/FileManager.h"
#include "storage/options/SubsetOptions.h"
#include "storage/sections/CoordSubset.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

// The one chooser of the whole process, shared by SetTypeGroupChooser and RunTypeGroupChoice. As a
// function-local static it is built on first use, so it can be set at any point of the start-up.
TypeGroupChooser& Chooser()
{
    static TypeGroupChooser chooser;
    return chooser;
}

// Answers 0 when the dialog is cancelled; ChooseDocumentType takes 0 as "nothing chosen".
std::uint16_t RunTypeGroupChoice(QWidget* parent, bool titled, const std::vector<std::uint16_t>& candidates)
{
    if (const TypeGroupChooser& chooser = Chooser())
        return chooser(titled, candidates);
    // The dialog gets a pointer to the caller's list, which outlives it because the dialog runs
    // modally within this call.
    CNewSampleTypeChoice dialog(titled, &candidates, parent);
    return dialog.RunModal() ? dialog.GetChosenGroup() : 0;
}

// The document is of the type, of its paired type, or holds a section of it.
bool DocumentFits(const CCoordSubset& document, std::uint16_t typeId)
{
    return document.IsFileTypeCompatible(typeId) || document.FindDescendant(typeId) != nullptr;
}

}  // namespace

void SetTypeGroupChooser(TypeGroupChooser chooser)
{
    // Replaces the chooser for all later choices, whichever frame asks.
    Chooser() = std::move(chooser);
}

// ---- Type flags --------------------------------------------------------------------------

void CMainFrameBase::SetDocTypeFlags(std::uint16_t typeId, std::uint32_t flags)
{
    // The flags are kept outside the frame: this call and the two getters below only forward to
    // free functions that are not told which frame asks.
    SetDocumentTypeFlags(typeId, flags);
}

std::uint32_t CMainFrameBase::GetDocTypeFlags(std::uint16_t typeId) const
{
    return GetDocumentTypeFlags(typeId, 0);
}

std::uint32_t CMainFrameBase::GetDocTypeFlagMask() const
{
    return GetDocumentTypeFlagMask();
}

// ---- New documents -----------------------------------------------------------------------

std::uint16_t CMainFrameBase::ChooseDocumentType(const CFileSpec& file, bool titled, bool& chosen)
{
    // Works in two passes: first find the groups that have a wildcard for the file's extension,
    // then look up the type within the group picked. A group is listed once however many of its
    // wildcards fit, hence the break.
    std::vector<std::uint16_t> candidates;
    for (const auto& [group, wildcards] : m_typeGroups) {
        for (const auto& [wildcard, typeId] : wildcards) {
            if (file.HasExtensionOf(wildcard)) {
                candidates.push_back(group);
                break;
            }
        }
    }

    std::uint16_t group = 0;
    // A single group is taken without a question, even if none of its wildcards fits; the lookup
    // below then finds nothing and the answer is 0. With several groups the user is asked both
    // when two or more fit and when none does, in which case the list is empty.
    if (m_typeGroups.size() == 1)
        group = m_typeGroups.begin()->first;
    else if (candidates.size() == 1)
        group = candidates.front();
    else
        group = RunTypeGroupChoice(this, titled, candidates);  // already ascending

    chosen = false;
    // From here on, chosen turns true only together with a type other than 0. A group number
    // missing from the table ends like a cancelled choice.
    const auto wildcards = m_typeGroups.find(group);
    if (group == 0 || wildcards == m_typeGroups.end())
        return 0;
    // An extensionless file makes "*", which no group holds.
    const CStr pattern = CStr(u"*") + file.GetExtension();
    // The wildcard must equal the pattern as a whole, apart from case: for "*.SMP" an entry
    // "*.smp" matches. An entry with type 0 is passed over and the search goes on.
    for (const auto& [wildcard, typeId] : wildcards->second) {
        if (wildcard.CompareNoCase(pattern) != 0 || typeId == 0)
            continue;
        const auto type = static_cast<std::uint16_t>(typeId);
        // The choice has a side effect: the group's keyed file is opened first, then the subset
        // options are selected from the attribute text of the type. Without a file subsystem both
        // are left out and the type is still returned.
        if (CFileSubsystem* files = GetFileSubsystem()) {
            CFileManager& manager = files->GetFileManager();
            manager.OpenKeyedFile(group);
            SelectSubsetOptions(manager.GetAttributeText(type));
        }
        chosen = true;
        return type;
    }
    return 0;
}

std::uint16_t CMainFrameBase::ChooseSampleType(bool& chosen)
{
    // Only the extension of this made-up name matters to the choice.
    return ChooseDocumentType(CFileSpec(CStr(u"*.SMP")), false, chosen);
}

std::uint16_t CMainFrameBase::ChooseSampleTypeForFile(bool& chosen)
{
    // Differs from ChooseSampleType only in the titled flag, which is handed on to the chooser or
    // dialog.
    return ChooseDocumentType(CFileSpec(CStr(u"*.SMP")), true, chosen);
}

// ---- Existing files and documents --------------------------------------------------------

std::pair<std::uint16_t, bool> CMainFrameBase::FindDocumentType(const CStr& path, const CCoordSubset* document) const
{
    const CFileSpec file(path);
    // The first fitting type in table order wins. Without a document the extension alone decides;
    // with one, a type that does not fit it is passed over, so a later type with the same
    // extension can still match.
    for (const auto& [typeId, type] : m_docTypes) {
        if (!file.HasExtensionOf(type.wildcard))
            continue;
        const auto id = static_cast<std::uint16_t>(typeId);
        if (!document || DocumentFits(*document, id))
            return {id, true};
    }
    return {0, false};
}

bool CMainFrameBase::IsDocumentFile(const CFileSpec& file) const
{
    for (const auto& [typeId, type] : m_docTypes) {
        if (type.mainDocument && file.HasExtensionOf(type.wildcard))
            return true;
    }
    return false;
}

std::set<std::int32_t> CMainFrameBase::GetExportFileTypes(const CCoordSubset* document, std::uint16_t rootType,
                                                          std::uint16_t type) const
{
    std::set<std::int32_t> types;
    if (!document)
        return types;
    // The document's own export types count only when the root type itself is asked for and its
    // file has a main document's extension. The types of a section found under the asked type are
    // added in either case.
    if (rootType == type && IsDocumentFile(document->GetFileSpec())) {
        const std::set<std::int32_t> own = document->GetExportTypes();
        types.insert(own.begin(), own.end());
    }
    if (const CCoordSubset* section = document->FindDescendant(type)) {
        const std::set<std::int32_t> held = section->GetExportTypes();
        types.insert(held.begin(), held.end());
    }
    return types;
}

std::set<std::int32_t> CMainFrameBase::GetSaveAsFileTypes(const CCoordSubset* document) const
{
    std::set<std::int32_t> types;
    if (!document)
        return types;
    // For a document of type A that holds a section of type B, the pass for A adds A's file type
    // and export types, and the pass for B adds B's. The set drops file types that both supply.
    const std::uint16_t rootType = document->GetBlockId();
    const CFileTypeData fileTypes;
    for (const auto& [typeId, type] : m_docTypes) {
        const auto id = static_cast<std::uint16_t>(typeId);
        if (!DocumentFits(*document, id))
            continue;
        // Row 0 (a wildcard the file-type table lacks) offers no filter.
        if (const std::int32_t own = fileTypes.FindType(type.wildcard).typeId; own != FileTypeId::None)
            types.insert(own);
        const std::set<std::int32_t> exports = GetExportFileTypes(document, rootType, id);
        types.insert(exports.begin(), exports.end());
    }
    return types;
}

void CMainFrameBase::AddDocumentTypeFilters(CFileSelector* selector) const
{
    if (!selector)
        return;
    const CFileTypeData fileTypes;
    for (const auto& [typeId, type] : m_docTypes)
        selector->AddTypeFilter(fileTypes.FindType(type.wildcard).typeId);
}

void CMainFrameBase::AddOpenFileFilters(CFileSelector* selector) const
{
    if (!selector)
        return;
    const CFileTypeData fileTypes;
    for (const auto& [typeId, type] : m_docTypes) {
        const SFileTypeEntry& row = fileTypes.FindType(type.wildcard);
        // Types without a library category get no filter of their own here.
        if (row.libraryCategory != NoLibraryCategory)
            selector->AddTypeFilter(row.typeId);
    }
    selector->AddCombinedFilter(CStr(kOpenFilesFilterCaption));
    selector->GetFilterList().AddAllFilesFilter();
}

void CMainFrameBase::AddExportHandler(std::int32_t kind, unsigned int stringId)
{
    BindExportCommand(*this).AddExportHandler(kind, MakeExportHandler(stringId, CStr()));
}

void CMainFrameBase::AddSaveAsFilters(const CCoordSubset* document, CFileSelector* selector) const
{
    if (!document || !selector)
        return;
    // The set is sorted, so the filters are added in ascending order of file type, each once.
    for (std::int32_t fileType : GetSaveAsFileTypes(document))
        selector->AddTypeFilter(fileType);
}
