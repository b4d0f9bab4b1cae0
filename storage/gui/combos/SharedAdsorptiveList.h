#pragma once
// The adsorptive property files ("*.ADP") of the adsorptive directory category, read
// once for every adsorptive combo of the program: the list is made on first use and
// read again only when one of the category's folders changed. It also holds the one
// text both adsorptive combo classes are bound to.

#include <vector>

#include "core/files/FileSpec.h"
#include "core/text/Str.h"

class CFileSelectorInfo;

struct SAdsorptiveFileEntry {
    CFileSpec file;
    // Empty both for a file its folder's cache does not hold (the user said No to
    // building it): the file is read when chosen.
    CStr description;  // attribute 4
    CStr mnemonic;     // attribute 6
};

// The entries in the order of the folder listing; every call checks the folders.
const std::vector<SAdsorptiveFileEntry>& GetSharedAdsorptiveList();
// The directory record of the adsorptive category (the empty record without a file
// subsystem).
CFileSelectorInfo& GetAdsorptiveCategoryRecord();
// The text the adsorptive combos are bound to instead of a document member.
CStr& GetSharedAdsorptiveText();
