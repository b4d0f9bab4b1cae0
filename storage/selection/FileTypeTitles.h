#pragma once
// The titles of the file selections that open or save one kind of document, so that a
// method's dialog reads "Save Method File" rather than the sample's title its selection
// kind carries.

#include "core/text/Str.h"

struct SFileSelectType;

// The string id of the open (or, with save, the save) title of the file type the
// pattern or path names; 0 for a type without a title of its own.
unsigned int FileTypeTitleId(const CStr& patternOrPath, bool save);
// Gives type the title of the file type the pattern or path names; a type without a
// title of its own keeps the title it has.
void TitleSelectionForType(SFileSelectType& type, const CStr& patternOrPath, bool save);
