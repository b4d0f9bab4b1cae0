#pragma once
// A No to the attribute cache's question ("may take a while. Continue?") holds for that
// folder as long as the user's action that met it lasts: a file selection with its
// dialog, and the report it leads to; a choice in a file combo with its browse and the
// reloads it sets off. Within it, a later listing of the folder delivers what is cached
// and asks nothing again; the files not walked are read from their own headers by
// whoever shows them. Outside every such action a No holds for its own walk.

#include "core/text/Str.h"

class CDeclinedBuildScope {
public:
    // Scopes nest: the folders declined are forgotten when the outermost one ends.
    CDeclinedBuildScope();
    ~CDeclinedBuildScope();
    CDeclinedBuildScope(const CDeclinedBuildScope&) = delete;
    CDeclinedBuildScope& operator=(const CDeclinedBuildScope&) = delete;

    // folder: a location ending '/', as the cache names its folder.
    static bool IsDeclined(const CStr& folder);
    // Nothing is kept outside every scope.
    static void NoteDeclined(const CStr& folder);
};
