#pragma once
// The state of a save in progress, private to CSubsetFile's own sources.

#include <memory>
#include <string>
#include <vector>

#include "storage/attributes/FAttrGroup.h"
#include "storage/subset/SubsetFile.h"
#include "storage/subset/SubsetStream.h"

struct CSubsetFile::SSaveCopy {
    std::string path;                        // the copy's own name until it replaces the file
    std::unique_ptr<CSubsetStream> original;  // the file itself (null for a file not made yet)
};

// What the object held when the save began: what the file on disk holds.
struct CSubsetFile::SSaveStart {
    SFileHeader header;
    CDirectoryData directory;
    SFileHeader diskHeader;
    CDirectoryData diskDirectory;
    std::vector<SFreeBlock> diskRanges;
    std::vector<SReleased> released;
    std::unique_ptr<CFAttrGroup> attributes;
};
