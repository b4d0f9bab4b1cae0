// The main frame's document-type tables and the questions other parts ask of them: which
// type a file belongs to, which file types a document can be saved or exported as, and a
// type's file-state flags.

#include "app/mainframe/MainFrameBase.h"
#include "storage/files/DocumentTypeFlags.h"
#include "storage/files/FileTypeData.h"
#include "storage/gui/selector/FileFilterList.h"
#include "storage/gui/selector/FileSelector.h"
#include "storage/sections/CoordSubset.h"

namespace {

// The document is of the type, of its paired type, or holds a section of it.
bool DocumentFits(const CCoordSubset& document, std::uint16_t typeId)
{
    // A missing section comes back as a null pointer, so the second test asks only whether one
    // exists.
    return document.IsFileTypeCompatible(typeId) || document.FindDescendant(typeId) != nullptr;
}

}  // namespace

std::vector<std::uint16_t> CMainFrameBase::GetDocTypeIds() const
{
    // The ids come out in the order of the table, the same order in which the searches below try
    // the types.
    std::vector<std::uint16_t> ids;
    for (const auto& [typeId, type] : m_docTypes)
        ids.push_back(static_cast<std::uint16_t>(typeId));
    return ids;
}

// ---- Type flags --------------------------------------------------------------------------

void CMainFrameBase::SetDocTypeFlags(std::uint16_t typeId, std::uint32_t flags)
{
    // Nothing is stored in the frame itself; the getters read from the same free-function
    // interface.
    SetDocumentTypeFlags(typeId, flags);
}

std::uint32_t CMainFrameBase::GetDocTypeFlags(std::uint16_t typeId) const
{
    return GetDocumentTypeFlags(typeId, 0);
}

CStr CMainFrameBase::GetDocTypeWildcard(std::uint16_t typeId) const
{
    // An unknown type gives an empty wildcard instead of an error, so a caller has to be ready for
    // empty text.
    const auto found = m_docTypes.find(typeId);
    return found != m_docTypes.end() ? found->second.wildcard : CStr();
}

std::uint32_t CMainFrameBase::GetDocTypeFlagMask() const
{
    return GetDocumentTypeFlagMask();
}

// ---- Existing files and documents --------------------------------------------------------

std::pair<std::uint16_t, bool> CMainFrameBase::FindDocumentType(const CStr& path, const CCoordSubset* document) const
{
    // Two conditions must hold for a type: the path has the extension of its wildcard and, if a
    // document is given, DocumentFits accepts it. The loop goes on after a misfit because types
    // may share an extension. The bool tells a hit from the {0, false} of a failed search.
    const CFileSpec file(path);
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
    // Having a known extension is not enough: the type must also be marked as a main document.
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
    // Guards the document's own export types: asking for a section's type must not bring in those
    // of the whole document. Example: with root type A and asked type B, only the section found
    // under B contributes.
    if (rootType == type && IsDocumentFile(document->GetFileSpec())) {
        const std::set<std::int32_t> own = document->GetExportTypes();
        types.insert(own.begin(), own.end());
    }
    // Both sources may apply to one call; the set merges them without duplicates.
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
    // The root type stays the same through the loop while id changes, so GetExportFileTypes sees
    // them as equal in at most one pass, and only there can the document's own export types be
    // added.
    const std::uint16_t rootType = document->GetBlockId();
    const CFileTypeData fileTypes;
    for (const auto& [typeId, type] : m_docTypes) {
        const auto id = static_cast<std::uint16_t>(typeId);
        if (!DocumentFits(*document, id))
            continue;
        // Row 0 (a wildcard the file-type table lacks) offers no filter.
        if (const std::int32_t own = fileTypes.FindType(type.wildcard).typeId; own != FileTypeId::None)
            types.insert(own);
        // Runs even when the type has no row in the file-type table: its export types can still be
        // offered.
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
    // Takes every document type, whether or not it has a library category, unlike
    // AddLibraryTypeFilters.
    for (const auto& [typeId, type] : m_docTypes)
        selector->AddTypeFilter(fileTypes.FindType(type.wildcard).typeId);
}

void CMainFrameBase::AddLibraryTypeFilters(CFileSelector* selector) const
{
    if (!selector)
        return;
    const CFileTypeData fileTypes;
    for (const auto& [typeId, type] : m_docTypes) {
        // The row is looked up by the type's wildcard, and the filter uses the row's file type
        // number, not the document type id.
        const SFileTypeEntry& row = fileTypes.FindType(type.wildcard);
        if (row.libraryCategory != NoLibraryCategory)
            selector->AddTypeFilter(row.typeId);
    }
}

void CMainFrameBase::AddOpenFileFilters(CFileSelector* selector) const
{
    if (!selector)
        return;
    // The order of these calls is the order in which the filters reach the selector: single types,
    // the combined filter, all files.
    AddLibraryTypeFilters(selector);
    selector->AddCombinedFilter(CStr(kOpenFilesFilterCaption));
    selector->GetFilterList().AddAllFilesFilter();
}

void CMainFrameBase::AddSaveAsFilters(const CCoordSubset* document, CFileSelector* selector) const
{
    if (!document || !selector)
        return;
    // A file type supplied by several document types gives one filter, since the set holds it
    // once.
    for (std::int32_t fileType : GetSaveAsFileTypes(document))
        selector->AddTypeFilter(fileType);
}
