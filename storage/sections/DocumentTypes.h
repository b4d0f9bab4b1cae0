#pragma once
// The document factories: each kind of document registers, at start-up, the block
// id of its root section with a factory and a rank. OpenDocument makes the document
// of the best-ranked registered id that a file holds; CreateDocument makes the
// document of a given id. The registry is filled by the document subsystems'
// registration functions, called in order by the application (and by tests).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

class CCoordSubset;
class CFileManager;
class CFileSpec;

// Makes the root section of a document for a file, opened in the code mode; null
// when it cannot be made. The section is expected to have opened itself.
using DocumentFactory =
    std::function<std::unique_ptr<CCoordSubset>(CFileManager& manager, const CFileSpec& spec, int codeMode)>;

struct SDocumentType {
    DocumentFactory factory;
    std::int32_t rank = 0;  // 4 wins over 3, which wins over any other rank
    std::uint16_t spare = 0;
};

// Adds an entry unless the id is registered already; false then.
bool RegisterDocumentType(std::uint16_t blockId, DocumentFactory factory, std::int32_t rank);
// Puts the entry in place of one registered before: for a document module whose own
// class stands for an id that a lower library registered with its plain section.
void ReplaceDocumentType(std::uint16_t blockId, DocumentFactory factory, std::int32_t rank);
bool IsDocumentTypeRegistered(std::uint16_t blockId);
// The registry, ordered by block id.
const std::map<std::uint16_t, SDocumentType>& GetDocumentTypes();
// Forgets every entry (for tests that build the registry afresh).
void ClearDocumentTypes();

// The registered id of the document a file holding these block ids opens as: the
// rank-4 id, else the rank-3 id (the higher id of a rank wins), else the highest-
// ranked other id (the higher id wins a tie); none when the file holds none.
std::optional<std::uint16_t> ChooseDocumentType(const std::set<std::uint16_t>& blockIds);

// Opens the document that a file holds. A read-only file (or one whose folder is
// missing) is refused with a notice; a file that holds no registered id opens no
// document and reports nothing.
std::unique_ptr<CCoordSubset> OpenDocument(CFileManager& manager, const CFileSpec& spec, int codeMode, int report);
// Makes the document of a registered id for a file, which is created when missing
// (the new file names the program that writes such documents). A document that
// could not be opened is still returned; why is shown: a missing folder or a
// read-only file as a warning, anything else when report is set.
std::unique_ptr<CCoordSubset> CreateDocument(CFileManager& manager, std::uint16_t blockId, const CFileSpec& spec,
                                             int codeMode, int report);
