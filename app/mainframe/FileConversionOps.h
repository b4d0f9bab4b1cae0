#pragma once
// What the file-conversion command needs of the sample documents, which rank above the
// shell: the import of a foreign file into a new sample and the sample's description. The
// sample documents install these at start-up; until then no file can be converted.

#include <functional>

#include "core/hooks/HookSlot.h"

class CCoordSubset;
class CFileSpec;
class CStr;

struct SFileConversionOps {
    // Resets the sample and fills it from the foreign file; false when the file cannot be
    // read or is of no supported format. Remarks for the user are appended to remarks.
    // The option is the file type the user picked in the selector (-1: none).
    std::function<bool(CCoordSubset& sample, const CFileSpec& source, CStr& remarks, int option)> importFile;
    // The description (sample id) of the sample, and setting it.
    std::function<CStr(const CCoordSubset& sample)> description;
    std::function<void(CCoordSubset& sample, const CStr& text)> setDescription;
};

struct SFileConversionOpsTag {};
// Upward hook: the slot the sample documents fill (core/hooks/HookSlot.h).
inline SFileConversionOps& FileConversionOps()
{
    return HookSlot<SFileConversionOps, SFileConversionOpsTag>();
}
