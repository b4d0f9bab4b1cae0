#pragma once
// Finding a file of a library category by one of its cached header attributes: the
// adsorptive library, for example, is searched by short name (attribute 6). The
// category's folder (or every folder of its shell library) is listed through the
// attribute cache, so no file is opened.

#include <cstdint>

#include "core/files/FileSpec.h"

// The first file of the category's listing that matches the category's wildcard and
// whose cached attribute equals text (case respected); an empty file spec when
// none does or there is no file subsystem.
CFileSpec FindLibraryFile(std::int32_t libraryCategory, std::uint16_t attributeId, const CStr& text);
