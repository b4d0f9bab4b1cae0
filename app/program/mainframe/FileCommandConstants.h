#pragma once
// What the main frame's file commands share: where sample files are kept, how they are
// named, and the mode a new document is made in.

#include "core/text/Str.h"

// The folder category of sample files.
inline constexpr int kSampleCategory = 1;

// The code mode CreateDocument makes a new document in.
inline constexpr int kNewDocumentMode = 4;

// The file pattern of sample files.
inline const CStr& SamplePattern()
{
    static const CStr pattern(u"*.SMP");
    return pattern;
}
