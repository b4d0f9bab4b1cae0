#pragma once
// Writes the resources read from the scripts as one C++ source of constant
// tables, each sorted by id for binary search (see resources/ResourceTables.h).

#include <string>
#include <string_view>

#include "resources/rcgen/RcModel.h"

namespace rc {

// The complete generated source. The ids must be unique (CheckUniqueIds).
std::string WriteTables(const ResourceSet& set);

// A C++ u"..."sv literal of the text: printable ASCII as it is, everything
// else as \u/\U escapes.
std::string Utf16Literal(std::u16string_view text);

// A C++ "..."sv literal; bytes outside printable ASCII as octal escapes.
std::string NarrowLiteral(std::string_view text);

}  // namespace rc
