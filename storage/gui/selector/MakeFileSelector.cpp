/*
 * Builds a file selector on the heap from the full path of a specification and hands its ownership
 * to the caller.
 */
#include "storage/gui/selector/MakeFileSelector.h"

#include "core/files/FileSpec.h"
#include "storage/gui/selector/FileSelector.h"

std::unique_ptr<CFileSelector> MakeFileSelector(SFileSelectType& type, const CFileSpec& spec, CFileSelectorInfo* info,
                                                std::uint32_t flags, QWidget* parent)
{
    return std::make_unique<CFileSelector>(type, spec.GetFullPath(), info, flags, CStr(), parent);
}
