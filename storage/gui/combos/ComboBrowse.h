#pragma once
// The one way the file combos ask the user for a file: a browse request describes the
// file selection (its kind record, where it starts, the directory record, the type
// filter and the identity kinds to leave out) and the browse function runs it. The
// program's own function runs the file selector; tests and callers with other needs
// install theirs.
//
// The combos also ask which document the active document window shows, to keep files
// of other instrument kinds out of the selection; the application installs that
// answer (none by default).

#include <cstdint>
#include <functional>
#include <vector>

#include "core/text/Str.h"
#include "storage/selection/FileSelectType.h"

class CCoordSubset;
class CFileSelectorInfo;

struct SComboBrowseRequest {
    SFileSelectType type;
    CStr startPath;                          // a folder with "*" and the type's extension, or a library
    CFileSelectorInfo* directoryRecord = nullptr;
    std::int32_t typeFilter = 0;             // the file type offered (0: none)
    std::vector<std::int32_t> excludedIdentityKinds;
};

struct SComboBrowseResult {
    bool accepted = false;
    CStr file;  // the first chosen file's full path
};

using ComboBrowseFunction = std::function<SComboBrowseResult(const SComboBrowseRequest& request)>;
// A test seam; an empty function puts the program's own back.
struct SComboBrowseSeam;
void SetComboBrowseFunction(ComboBrowseFunction browse);
SComboBrowseResult RunComboBrowse(const SComboBrowseRequest& request);

// The document of the active document window; null when there is none.
using ActiveDocumentSource = std::function<CCoordSubset*()>;
struct SActiveDocumentSourceTag;
// Upward hook: the document windows are arranged by the main frame (app/).
void SetActiveDocumentSource(ActiveDocumentSource source);
bool IsActiveDocumentSourceInstalled();
CCoordSubset* GetActiveDocument();
