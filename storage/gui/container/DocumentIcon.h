#pragma once
// The icon of a document window: service tests have their own; any other document shows
// the icon of the kind of program that created its file, found in the file manager's list
// of attribute descriptors.

#include <cstdint>

#include "storage/attributes/FileAttr.h"

inline constexpr unsigned int kDefaultDocumentIcon = 200;

// creatingProgram: the file's attribute 0, or attribute 8 when 0 is empty.
unsigned int ChooseDocumentIcon(std::uint16_t blockId, const CStr& creatingProgram, const FileAttrList& descriptors);
