#pragma once
// The bitmap files that picture items show, read once and shared: each path read is held
// with a count of the items that use it, and freed when the last one lets it go. A file that
// cannot be read is held without bytes and shows nothing.

#include <cstdint>
#include <span>
#include <vector>

#include "core/text/Str.h"
#include "reports/model/header/BitmapFile.h"
#include "reports/model/header/CountedPathCache.h"

class CBitmapFileCache {
public:
    static CBitmapFileCache& Instance();

    // Counts one more user of the path; the first reads the whole file.
    void Register(const CStr& path);
    // Counts one user less; the last one frees the bytes. Paths are compared exactly.
    void Release(const CStr& path);

    // The checked parts of a registered file; none when it is not registered, could not be
    // read or is damaged.
    SBitmapParts Find(const CStr& path) const;
    // The whole bytes of a registered file whose parts were found; empty otherwise.
    std::span<const std::uint8_t> FindFile(const CStr& path) const;
    // The users of the path (0 when it is not registered).
    int CountOf(const CStr& path) const;

private:
    struct File {
        std::vector<std::uint8_t> bytes;
        SBitmapParts parts;  // into bytes, whose storage stays put when the file moves
    };

    CCountedPathCache<File> m_files;
};
