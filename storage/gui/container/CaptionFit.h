#pragma once
// The caption of a document window: the document's full path (with the creating program
// for files of the maker's data-reduction family). A caption too wide for the window
// falls back to the full path, then to the path compacted one character at a time, and
// at last to the bare file name when the compacted path would be hardly longer.

#include <functional>

#include "core/text/Str.h"

class CFileSpec;

// fits: whether a text fits the window's caption bar.
CStr FitDocumentCaption(const CFileSpec& file, const CStr& fullCaption, const std::function<bool(const CStr&)>& fits);
