#pragma once
// The adsorptive files a user can choose from: every "*.ADP" file in the folders of the
// adsorptive-properties library (library category 0), library folders in the library's
// order, each folder's entries in directory order. Without that library there are none.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/files/FileSpec.h"
#include "isotherm/adsorptive/AdsorptiveLibraryFiles.h"

class CGasAdsAdsorptiveData;
class Hub;

// The open mode in which the family's own callers list adsorptive files.
inline constexpr int kAdsorptiveListMode = 512;

// The folders of the adsorptive library in the library's order, as directory
// specifications; nullopt when the category's location is not a shell library.
using AdsorptiveFolderSource = std::function<std::optional<std::vector<CFileSpec>>()>;
// A test seam: replaces where the folders come from (an empty function restores the
// library lookup).
struct SAdsorptiveFolderSeam;
void SetAdsorptiveFolderSource(AdsorptiveFolderSource source);
std::optional<std::vector<CFileSpec>> GetAdsorptiveFolders();

// Whether the file has the extension of adsorptive files, case ignored.
bool HasAdsorptiveExtension(const CFileSpec& spec);
// The adsorptive files of the library folders, in listing order (subfolders not entered).
std::vector<CFileSpec> ListAdsorptiveFiles();

// One shared section per adsorptive file that could be opened, in listing order; each
// keeps its file open while it is held.
std::vector<std::shared_ptr<CGasAdsAdsorptiveData>> GetAvailableAdsorptives(Hub* hub, int openMode);
// The hub through which a section looks adsorptives up: its own, else the file
// subsystem's (a section made without one still finds the library's files).
Hub* GetLookupHub(Hub* own);
