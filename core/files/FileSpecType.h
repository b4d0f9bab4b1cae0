#pragma once
// The reflection description of file specifications: how a CFileSpec shows in
// a value tree (the change record of documents compares these trees).

#include <cstdint>

#include "core/data/TypeRegistry.h"

namespace NMeta {

// A CFileSpec member at offset inside its object: one node whose value is the
// full path and whose display is the path in double quotes.
SMemberInfo MemberFileSpec(std::uint32_t offset, NameFunction name);

}  // namespace NMeta

// Registers CFileSpec itself: one member, the path (caption string 3613).
// Called once at start-up; a second call changes nothing.
void RegisterFileSpecType();
