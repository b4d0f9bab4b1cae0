#pragma once
// The default nitrogen adsorptive of a new method: the first "*.ADP" file of the
// adsorptive category whose cached adsorptive name is exactly "N2".

#include "core/files/FileSpec.h"
#include "core/text/Str.h"

// Shown when no file qualifies: the category kept in a Windows library, or a plain folder.
constexpr unsigned kNoNitrogenInLibraryWarning = 8295;
constexpr unsigned kNoNitrogenInFolderWarning = 8296;

struct SDefaultAdsorptive {
    CFileSpec file;
    CStr description;  // the file's cached description
};

// False, after warning 8295 or 8296, when the category holds no such file.
bool FindDefaultNitrogenAdsorptive(SDefaultAdsorptive& found);
