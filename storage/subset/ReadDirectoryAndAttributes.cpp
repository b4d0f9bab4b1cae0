/*
 * Reads the file header, the directory and the attribute block from a plain stream, each step
 * needing the one before. ReadBlock gets no notify object, so a failure shows only in the flags of
 * the result, which is returned as far as it was filled.
 */
#include "storage/subset/ReadDirectoryAndAttributes.h"

#include <istream>

#include "storage/attributes/FAttrGroup.h"
#include "storage/subset/BlockSource.h"
#include "storage/subset/Directory.h"
#include "storage/subset/FAttrSubset.h"
#include "storage/subset/ReadBlock.h"
#include "storage/subset/SubsetData.h"

// The group exists from the start, so every early return carries an empty one. These members are
// defined here because destroying the group needs its complete type, which the header only
// declares.
SDirectoryAndAttributes::SDirectoryAndAttributes() : attributes(std::make_unique<CFAttrGroup>()) {}
SDirectoryAndAttributes::SDirectoryAndAttributes(SDirectoryAndAttributes&&) noexcept = default;
SDirectoryAndAttributes& SDirectoryAndAttributes::operator=(SDirectoryAndAttributes&&) noexcept = default;
SDirectoryAndAttributes::~SDirectoryAndAttributes() = default;

SDirectoryAndAttributes ReadDirectoryAndAttributes(std::istream& in)
{
    SDirectoryAndAttributes result;
    CIStreamBlockSource source(in);
    unsigned char bytes[SFileHeader::kSize];
    std::size_t got = 0;
    if (source.ReadAt(0, bytes, sizeof bytes, got) != 0 || got != sizeof bytes)
        return result;
    result.header = SFileHeader::FromBytes(bytes);
    if (!CheckFileHeader(result.header))
        return result;

    int error = 0;
    NSubsetFile::TData<CDirectoryData> directory;
    // Must be set before the read, because it affects how the directory's body is taken in.
    directory.data.legacyHeader = result.header.IsVersion01();
    if (!ReadBlock(&source, result.header, nullptr, 101, &directory, error, nullptr))
        return result;
    result.directoryRead = true;
    // ReadBlock would fail for a missing entry, but a file without attributes is valid.
    if (directory.data.Find(CFAttrSubset::kBlockId).IsEmpty()) {
        result.ok = true;
        return result;
    }
    NSubsetFile::TData<CFAttrSubsetData> subset;
    if (!ReadBlock(&source, result.header, &directory.data, CFAttrSubset::kBlockId, &subset, error, nullptr))
        return result;
    result.attributes = subset.data.TakeGroup();
    result.ok = true;
    return result;
}
