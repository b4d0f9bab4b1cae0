#pragma once
// The resource-script reader: a small subset of the Windows resource-script
// language (STRINGTABLE, MENU, DIALOGEX/DIALOG, ICON) with decimal ids.

#include <string>
#include <string_view>

#include "resources/rcgen/RcModel.h"

namespace rc {

// Reads one script (UTF-8) and appends what it defines to `into`.
// Throws RcError naming file and line at the first fault; `into` may then
// hold part of the script.
void ParseScript(std::string_view source, const std::string& fileName, ResourceSet& into);

// Rejects an id defined twice within one kind (strings, menus, dialogs,
// icons), across all scripts read. Throws RcError at the second definition
// whose message names the first.
void CheckUniqueIds(const ResourceSet& set);

}  // namespace rc
