#pragma once
// What the program's shell asks of sample-like documents (samples, methods, default
// samples) beyond what every stored section offers: their running sample ids and the
// next free sample file name. The sample documents install these at start-up; until then
// no document counts as sample-like, no sample id moves and no sample file name is
// proposed.

#include <cstdint>
#include <functional>

class CCoordSubset;
class CFileSpec;
class CStr;

struct SSampleDocumentOps {
    // The document is sample-like.
    std::function<bool(const CCoordSubset& document)> isSample;
    // On a default document: advances its sample-id sequence and, with store, writes the
    // default document; the new id text.
    std::function<CStr(CCoordSubset& defaultDocument, bool store)> advanceSampleId;
    // On a new sample: takes over what it needs of the default document and binds its
    // sample-id sequence to the default document's file.
    std::function<void(CCoordSubset& sample, CCoordSubset& defaultDocument)> initFromDefault;
    // On a new sample: with an empty text, its identification texts become its sample id.
    std::function<void(CCoordSubset& sample, const CStr& text)> setIdentificationTexts;
    // Takes the document's sample-id text again and binds its sequence to its own file.
    std::function<void(CCoordSubset& document)> rebindSampleIdSequence;
    // Sets the file to the next unused sample file name of the type in the
    // file's folder; the sequence number used.
    std::function<std::int32_t(CFileSpec& spec, std::uint16_t typeId)> makeNextSampleFileSpec;
    // The sample state (the file-state flags of the file selection; 0: none).
    std::function<std::uint16_t(const CCoordSubset& document)> state;
    // The status code of the document (the low four bits of its status word); 4 and 5
    // mark a sample whose opening failed.
    std::function<int(const CCoordSubset& document)> statusCode;
    // On an untitled sample: the file its save-as proposes (the name its sample id
    // suggests, in its own sample directory when it keeps one that exists); false, and
    // the proposal unchanged, for other documents.
    std::function<bool(const CCoordSubset& document, CFileSpec& proposal)> proposeSaveAsFile;
};
struct SSampleDocumentOpsTag;

// Upward hook: the sample documents rank above the file layer and the shell; not part of the program yet.
void SetSampleDocumentOps(SSampleDocumentOps ops);
const SSampleDocumentOps& GetSampleDocumentOps();

bool IsSampleDocument(const CCoordSubset& document);
