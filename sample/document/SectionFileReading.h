#pragma once
// A document's section read from the document's file, as the documents read their
// sections one after another: false when the document has no such section or the read
// failed.

#include "storage/sections/CoordSubset.h"

inline bool ReadSectionFromFile(CCoordSubset* section, CSubsetFile* file)
{
    return section != nullptr && section->ReadFromFile(file) != 0;
}
