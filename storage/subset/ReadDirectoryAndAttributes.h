#pragma once
// Reads the header, the directory and the attribute subset of a subset file from
// any input stream, without opening it as a CSubsetFile (file dialogs look at files
// this way). Nothing is reported.

#include <iosfwd>
#include <memory>

#include "storage/subset/FileHeader.h"

class CFAttrGroup;

struct SDirectoryAndAttributes {
    SDirectoryAndAttributes();
    SDirectoryAndAttributes(SDirectoryAndAttributes&&) noexcept;
    SDirectoryAndAttributes& operator=(SDirectoryAndAttributes&&) noexcept;
    ~SDirectoryAndAttributes();

    // The header is a subset-file header, the directory was read, and the attribute
    // subset was read or the file has none (its group is then empty).
    bool ok = false;
    // The directory was read (the attribute subset may still be unreadable).
    bool directoryRead = false;
    SFileHeader header;
    std::unique_ptr<CFAttrGroup> attributes;  // never null
};

SDirectoryAndAttributes ReadDirectoryAndAttributes(std::istream& in);
