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
class CStr;

// Makes the root section of a document for a file, opened in the code mode; null
// when it cannot be made. The section is expected to have opened itself.
using DocumentFactory =
    std::function<std::unique_ptr<CCoordSubset>(CFileManager& manager, const CFileSpec& spec, int codeMode)>;

struct SDocumentType {
    DocumentFactory factory;
    std::int32_t rank = 0;  // 4 wins over 3, which wins over any other rank
    std::uint16_t spare = 0;
    unsigned int kindName = 0;  // string id of what a file of this kind is ("a method file"); 0: none
};

// Adds an entry unless the id is registered already; false then. kindName: the string id
// that says what a file of the kind is, for a refusal that names it.
bool RegisterDocumentType(std::uint16_t blockId, DocumentFactory factory, std::int32_t rank,
                          unsigned int kindName = 0);
// Puts the entry in place of one registered before: for a document module whose own
// class stands for an id that a lower library registered with its plain section.
void ReplaceDocumentType(std::uint16_t blockId, DocumentFactory factory, std::int32_t rank,
                         unsigned int kindName = 0);
bool IsDocumentTypeRegistered(std::uint16_t blockId);
// The registry, ordered by block id.
const std::map<std::uint16_t, SDocumentType>& GetDocumentTypes();
// Forgets every entry (for tests that build the registry afresh).
void ClearDocumentTypes();

// The registered id of the document a file holding these block ids opens as: the
// rank-4 id, else the rank-3 id (the higher id of a rank wins), else the highest-
// ranked other id (the higher id wins a tie); none when the file holds none.
std::optional<std::uint16_t> ChooseDocumentType(const std::set<std::uint16_t>& blockIds);

// The registered id of the document a stored file holds, as OpenDocument would open it,
// read from its blocks without a word; none when the file is missing, cannot be read or
// holds no registered id.
std::optional<std::uint16_t> ReadDocumentTypeOfFile(CFileManager& manager, const CFileSpec& spec);
// Whether a stored file that holds a document of the held kind is refused where a file of the
// named kind is taken: the named kind is one this program makes documents of, and the held one
// is another that is not saved whole under the named one's name (a sample saved as a method
// is a method file; a method named as a sample is not a sample).
bool IsOtherKindOfFile(std::uint16_t held, std::uint16_t named);
// What a file of the registered kind is ("a method file"); a general text for a kind that
// has no name of its own.
CStr DocumentKindName(std::uint16_t blockId);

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
