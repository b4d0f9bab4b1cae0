/*
 * Keeps one table from block id to factory, rank and kind name, and makes documents from it.
 * Opening a file takes two steps: a short read-only look collects the block ids from its directory
 * and lets go of the file, then the factory of the chosen id opens it again in the caller's code
 * mode. Both ways of getting a document end in CreateDocument, which prepares the fallback file
 * and the program's options before the factory runs. Registration has to come first, since an id
 * without an entry yields no document.
 */
#include "storage/sections/DocumentTypes.h"

#include <utility>

#include "core/files/FileSpec.h"
#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "storage/attributes/FileAttr.h"
#include "storage/manager/FileManager.h"
#include "storage/options/SubsetOptions.h"
#include "storage/sections/CompatibleKinds.h"
#include "storage/sections/CoordSubset.h"
#include "storage/subset/FileErrorGathering.h"
#include "storage/subset/SubsetErrors.h"
#include "storage/subset/SubsetFile.h"

namespace {

constexpr unsigned int kReadOnlyFileMessage = 1398;     // path
constexpr unsigned int kFolderMissingMessage = 2646;    // path
constexpr unsigned int kFileNotWritableMessage = 2647;  // path
constexpr unsigned int kOtherKindName = 38551;          // a kind without a name of its own

constexpr std::int32_t kLookCodeMode = 1;

std::map<std::uint16_t, SDocumentType>& DocumentTypeRegistry()
{
    // Built on the first call, so registering works even while other static objects are still
    // being constructed.
    static std::map<std::uint16_t, SDocumentType> registry;
    return registry;
}

}  // namespace

bool RegisterDocumentType(std::uint16_t blockId, DocumentFactory factory, std::int32_t rank, unsigned int kindName)
{
    SDocumentType type;
    type.factory = std::move(factory);
    type.rank = rank;
    type.kindName = kindName;
    // emplace leaves an existing entry untouched, so the first registration of an id stays.
    return DocumentTypeRegistry().emplace(blockId, std::move(type)).second;
}

void ReplaceDocumentType(std::uint16_t blockId, DocumentFactory factory, std::int32_t rank, unsigned int kindName)
{
    SDocumentType type;
    type.factory = std::move(factory);
    type.rank = rank;
    type.kindName = kindName;
    // Also adds the entry when the id was not registered before.
    DocumentTypeRegistry()[blockId] = std::move(type);
}

bool IsDocumentTypeRegistered(std::uint16_t blockId)
{
    return DocumentTypeRegistry().contains(blockId);
}

const std::map<std::uint16_t, SDocumentType>& GetDocumentTypes()
{
    return DocumentTypeRegistry();
}

void ClearDocumentTypes()
{
    DocumentTypeRegistry().clear();
}

std::optional<std::uint16_t> ChooseDocumentType(const std::set<std::uint16_t>& blockIds)
{
    std::optional<std::uint16_t> rank4;
    std::optional<std::uint16_t> rank3;
    std::optional<std::uint16_t> other;
    std::int32_t otherRank = 0;
    // The map runs in ascending id order, so a later match overwrites an earlier one of equal
    // rank. With ids 5 (rank 1), 9 and 12 (both rank 2) the answer is 12; a rank-3 id 7 among them
    // would win instead.
    for (const auto& [id, type] : DocumentTypeRegistry()) {
        if (!blockIds.contains(id))
            continue;
        if (type.rank == 4) {
            rank4 = id;
        } else if (type.rank == 3) {
            // The test for an empty choice lets a first candidate of negative rank in, although
            // otherRank starts at 0.
            rank3 = id;
        } else if (!other || type.rank >= otherRank) {
            other = id;
            otherRank = type.rank;
        }
    }
    if (rank4)
        return *rank4;
    if (rank3)
        return *rank3;
    return other;
}

std::optional<std::uint16_t> ReadDocumentTypeOfFile(CFileManager& manager, const CFileSpec& spec)
{
    if (spec.IsEmpty() || !spec.Exists())
        return std::nullopt;
    // A look at the file's directory only: what a damaged file holds is said by whoever
    // opens it, not by this look.
    CFileErrorGathering look;
    CSubsetFile* file = manager.OpenFile(nullptr, spec, kLookCodeMode, 1, CSubsetFile::kModeRead);
    look.End();
    if (!file)
        return std::nullopt;
    std::set<std::uint16_t> ids;
    // An unread directory leaves the set empty, which ends as no type.
    if (file->IsDirectoryRead())
        ids = file->GetBlockIds();
    manager.ReleaseFile(nullptr, file);
    return ChooseDocumentType(ids);
}

bool IsOtherKindOfFile(std::uint16_t held, std::uint16_t named)
{
    // A named kind without an entry refuses nothing, whatever the file holds.
    return IsDocumentTypeRegistered(named) && !AreKindsCompatible(held, named);
}

CStr DocumentKindName(std::uint16_t blockId)
{
    const auto found = DocumentTypeRegistry().find(blockId);
    if (found == DocumentTypeRegistry().end() || found->second.kindName == 0)
        return CStr(kOtherKindName);
    return CStr(found->second.kindName);
}

std::unique_ptr<CCoordSubset> OpenDocument(CFileManager& manager, const CFileSpec& spec, int codeMode, int report)
{
    // A look at the file's blocks: what it meets in a damaged file is said once, by the
    // document that opens it, or here when the file cannot be opened at all.
    CFileErrorGathering look;
    CSubsetFile* file = manager.OpenFile(nullptr, spec, kLookCodeMode, 1, CSubsetFile::kModeRead);
    look.End();
    if (!file) {
        // The error is the manager's latest one, so it must be read before another call on the
        // manager can change it.
        if (manager.GetLastError() == NSubsetFile::kErrorAccess)
            CLogMessage().Notice(CStr(LoadFormat(kReadOnlyFileMessage) % spec.GetFullPath()));
        else
            look.ShowFirst();
        return nullptr;
    }
    std::set<std::uint16_t> ids;
    if (file->IsDirectoryRead())
        ids = file->GetBlockIds();
    // The ids are copied by now; the look's hold ends here, before the factory asks for the same
    // file in its own mode.
    manager.ReleaseFile(nullptr, file);

    const std::optional<std::uint16_t> id = ChooseDocumentType(ids);
    if (!id)
        return nullptr;
    return CreateDocument(manager, *id, spec, codeMode, report);
}

std::unique_ptr<CCoordSubset> CreateDocument(CFileManager& manager, std::uint16_t blockId, const CFileSpec& spec,
                                             int codeMode, int report)
{
    const auto found = DocumentTypeRegistry().find(blockId);
    // Calling an empty factory would throw, so such an entry counts as none.
    if (found == DocumentTypeRegistry().end() || !found->second.factory)
        return nullptr;

    // Sections missing from the file are read from the kind's fallback file, and a
    // new document takes the options of the program that writes such documents.
    manager.OpenKeyedFile(blockId);
    const CStr program = manager.GetAttributeText(blockId);
    SelectSubsetOptions(program);

    // Must be asked before the factory runs: it creates a missing file, which would then look like
    // an old one and not get the program's name.
    const bool isNewFile = !spec.Exists();
    std::unique_ptr<CCoordSubset> document = found->second.factory(manager, spec, codeMode);
    if (document && isNewFile) {
        if (CSubsetFile* file = document->GetFile())
            file->SetAttribute(FileAttrId::OriginalIdentity, program);
    }

    // The path is examined even when the factory returned null; only the last branch needs a
    // document to ask.
    if (!document || !document->IsOpen()) {
        const CStr& path = spec.GetFullPath();
        if (!spec.DirectoryExists())
            CLogMessage().Warning(CStr(LoadFormat(kFolderMissingMessage) % path));
        else if (!spec.IsWritable(false))
            CLogMessage().Warning(CStr(LoadFormat(kFileNotWritableMessage) % path));
        else if (report && document)
            document->ReportOpenFailure();
    }
    return document;
}
