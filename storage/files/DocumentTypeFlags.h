#pragma once
// The file-type flags of each document type (what its file selectors offer), which the
// program's main frame registers while it stands, and the union of all of them. The
// frame fills the table and empties it when it goes; the lower layers read it.

#include <cstdint>

// Replaces the flags of the type.
void SetDocumentTypeFlags(std::uint16_t typeId, std::uint32_t flags);
// The type's flags; the fallback while none are registered for it (no main frame).
std::uint32_t GetDocumentTypeFlags(std::uint16_t typeId, std::uint32_t withoutFlags);
// The union of every registered type's flags, even of flags since replaced.
std::uint32_t GetDocumentTypeFlagMask();
void ClearDocumentTypeFlags();
