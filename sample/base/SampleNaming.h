#pragma once
// The next free sample file name of a document type, from the identifier control of
// the type's default document (see CSampleBase for the naming operations themselves).

#include <cstdint>

class CFileSpec;
class CSampleBase;

// The caller sets directory and extension; the name becomes the settings document's
// next file name, advanced (and the settings document saved) while a file of that
// name exists. Missing documents are the registered default document. The search
// stops after kMaxSampleNameTries advances, or once every number of the identifier's
// range was tried: spec then keeps the caller's name pattern, which names no new
// file. Without a default document nothing changes and 0 is returned. The
// settings document's running number.
std::uint32_t MakeNextSampleFileSpecFrom(CFileSpec& spec, CSampleBase* settings, CSampleBase* templateDocument);
// The same with the registered default document of the type in both roles.
std::uint32_t MakeNextSampleFileSpec(CFileSpec& spec, std::uint16_t typeId);

inline constexpr std::uint32_t kMaxSampleNameTries = 100000;

// The registered default document of the type as a sample document, else null.
CSampleBase* FindDefaultSampleDocument(std::uint16_t typeId);
