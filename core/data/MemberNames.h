#pragma once
// Name functions of member descriptions: member and class names are computed when a
// value tree is built, so they follow the current resource language. An empty
// function given to a join counts as the empty text.

#include <cstdint>

#include "core/data/TypeRegistry.h"

namespace NMeta {

// The text of string id N used as a format with the number k as its one argument
// (one name per numbered line of a class); format errors are not raised.
NameFunction TextOfIdWithNumber(unsigned int stringId, std::int64_t number);
// A fixed text given when the description is made.
NameFunction FixedName(CStr text);
// "A, B"
NameFunction JoinNames(NameFunction first, NameFunction second);
// "A, B, C"
NameFunction JoinNames(NameFunction first, NameFunction second, NameFunction third);
// "A (B)"
NameFunction NameWithNote(NameFunction name, NameFunction note);

}  // namespace NMeta
