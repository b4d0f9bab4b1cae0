// The documents the file subsystem keeps open for the program's own use, and the
// identities of files.

#include <string>
#include <utility>
#include <vector>

#include "core/log/LogMessage.h"
#include "storage/attributes/FileAttr.h"
#include "storage/manager/FileManager.h"
#include "storage/sections/CoordSubset.h"
#include "storage/subsystem/FileSubsystem.h"
#include "storage/subsystem/RegisteredDocumentSource.h"

namespace {

constexpr int kRegisteredDocumentMode = 4;

}  // namespace

// Works in three passes: collect the documents, write missing files, then register. The local
// vector owns each document until it moves into the map, so an early return deletes those not yet
// registered. Without a first document nothing is registered.
bool CFileSubsystem::CreateRegisteredSubsets(IRegisteredDocumentSource& application)
{
    const CFileSpec file = application.GetDefaultDocumentFile();
    std::vector<std::unique_ptr<CCoordSubset>> documents;
    documents.push_back(application.CreateFirstRegisteredDocument(*m_fileManager, file, kRegisteredDocumentMode));
    if (!documents.front())
        return false;
    while (std::unique_ptr<CCoordSubset> next =
               application.CreateNextRegisteredDocument(*m_fileManager, file, kRegisteredDocumentMode))
        documents.push_back(std::move(next));

    // A document without its file yet writes it now.
    for (const std::unique_ptr<CCoordSubset>& document : documents) {
        // This pass finishes before any IsOpen check, so a document that is turned away below may
        // already have written its file.
        if (!document->GetFileSpec().Exists())
            document->Save(CFileSpec::Empty());
    }

    for (std::unique_ptr<CCoordSubset>& document : documents) {
        // The first document that is not open ends the registration; it and every later
        // one go (the vector deletes them), including the default document when it is one.
        if (!document->IsOpen())
            return false;
        const std::uint16_t id = document->GetBlockId();
        // The document registered first keeps the id, also when it came from an earlier call. The
        // duplicate stays in the vector and is deleted on return, and the loop goes on.
        if (m_registeredDocuments.count(id) != 0) {
            CLogMessage().Log(CStr(u"A second default document of block ") + CStr::FromUtf8(std::to_string(id)) +
                              CStr(u" was not kept."));
            continue;
        }
        m_fileManager->SetKeyedFile(document->GetFileSpec(), id);
        // The raw pointer stays valid after the move below, which transfers ownership but not the
        // object. The first document registered becomes the default and later ones don't replace
        // it.
        if (!m_defaultDocument)
            m_defaultDocument = document.get();
        m_registeredDocuments.emplace(id, std::move(document));
    }
    return true;
}

CCoordSubset* CFileSubsystem::FindRegisteredSubset(std::uint16_t id) const
{
    // Id 0 skips the search and means the default document, even if a document were registered
    // under 0.
    if (id != 0) {
        const auto found = m_registeredDocuments.find(id);
        if (found != m_registeredDocuments.end())
            return found->second.get();
    }
    return m_defaultDocument;
}

std::uint16_t CFileSubsystem::FindRegisteredSubsetId(const CFileSpec& spec) const
{
    // The map is ordered by id, so the first match has the lowest one.
    for (const auto& [id, document] : m_registeredDocuments) {
        if (document->GetFileSpec() == spec)
            return id;
    }
    return 0;
}

CStr CFileSubsystem::GetRegisteredSubsetIdentity(std::uint16_t id)
{
    // An unknown id falls back to the default document, so the identity returned may be that
    // document's; the text is empty only if there is no document or both attributes are empty.
    const CCoordSubset* document = FindRegisteredSubset(id);
    if (!document)
        return CStr();
    const CFileSpec spec = document->GetFileSpec();
    CStr identity = m_fileManager->GetFileAttribute(spec, FileAttrId::Identity);
    if (identity.IsEmpty())
        identity = m_fileManager->GetFileAttribute(spec, FileAttrId::OriginalIdentity);
    return identity;
}

bool CFileSubsystem::IsIdentityOfKind(const CFileSpec& spec, std::int32_t kind)
{
    FileAttrList attributes;
    m_fileManager->GetCachedAttributes(spec, attributes);
    CStr identity;
    for (const SFileAttr& attribute : attributes) {
        // Only the first identity attribute counts, even if its text is empty.
        if (attribute.id == FileAttrId::Identity) {
            identity = attribute.text;
            break;
        }
    }
    // Stops here so that a file without an identity cannot match a descriptor whose text is empty.
    if (identity.IsEmpty())
        return false;
    for (const SFileAttr& descriptor : m_fileManager->GetAttributeList()) {
        // Kind and text must match in the same descriptor; the same text under another kind does
        // not count.
        if (descriptor.kind == kind && descriptor.text.Text() == identity.Text())
            return true;
    }
    return false;
}
