#pragma once
// The folders behind a combo's location and the file layer the combos read through.

#include <vector>

#include "core/files/FileSpec.h"

class CFileManager;

// Every folder of the shell library when the location names one, else the location.
std::vector<CFileSpec> ListLocationFolders(const CStr& location);
// The file subsystem's file manager; null while no file subsystem is installed.
CFileManager* GetComboFileManager();
