/*
 * Reads one block by its id and hands the record nothing until the block's place, header and
 * extent have been checked. Id 101 takes its place from the file header, which lets the directory
 * be read before any directory exists; other ids need the directory. Failures leave through Fail,
 * while success leaves lastError as it was.
 */
#include "storage/subset/ReadBlock.h"

#include <istream>
#include <sstream>
#include <string>

#include "core/data/DataContainer.h"
#include "storage/subset/BlockSource.h"
#include "storage/subset/Directory.h"
#include "storage/subset/FileHeader.h"
#include "storage/subset/SegmentHeader.h"
#include "storage/subset/SubsetErrors.h"
#include "storage/subset/SubsetFileErrorNotify.h"

namespace {

// Returns false in every case, so that a caller can store, notify and leave in one statement.
bool Fail(int code, int& lastError, CSubsetFileErrorNotifyInterface* notify)
{
    lastError = code;
    if (notify && code != NSubsetFile::kErrorNoItem)
        notify->OnFileError(code);
    return false;
}

}  // namespace

bool ReadBlock(CBlockSource* source, const SFileHeader& header, const CDirectoryData* directory,
               std::uint16_t id, CDataContainer* container, int& lastError,
               CSubsetFileErrorNotifyInterface* notify)
{
    using namespace NSubsetFile;
    if (!source)
        return Fail(kErrorNoItem, lastError, notify);

    std::uint64_t place = 0;
    std::uint32_t length = 0;
    if (id == 101) {
        place = header.directoryOffset;
        length = header.directoryLength;
    } else {
        const SDirEntry entry = directory ? directory->Find(id) : SDirEntry{};
        if (entry.IsEmpty())
            return Fail(kErrorNoItem, lastError, notify);
        place = entry.offset;
        length = entry.length;
    }

    const std::uint64_t size = source->Size();
    // A place exactly at the end passes here and fails below as a mismatch, since no header bytes
    // can be read there.
    if (place > size)
        return Fail(kErrorPosition, lastError, notify);

    unsigned char bytes[SegmentHeader::kSize];
    std::size_t got = 0;
    if (const int error = source->ReadAt(place, bytes, sizeof bytes, got))
        return Fail(RuntimeErrorNumber(error), lastError, notify);
    if (got != sizeof bytes)
        return Fail(kErrorBlockMismatch, lastError, notify);
    const SegmentHeader block = SegmentHeader::FromBytes(bytes);
    // The block repeats its id and length, so a directory entry that points at some other block is
    // noticed here.
    if (block.id != id || block.length != length)
        return Fail(kErrorBlockMismatch, lastError, notify);

    // Tested only now, so that a wrong block header is reported even when no record is given.
    if (!container)
        return Fail(kErrorNoItem, lastError, notify);
    const std::uint64_t body = place + SegmentHeader::kSize;
    // Comes before the buffer is allocated: a damaged length cannot ask for more memory than the
    // file has bytes.
    if (body + length > size)
        return Fail(kErrorBlockMismatch, lastError, notify);

    // The record sees its own block and nothing after it: a record cut short fails
    // instead of reading on into the next block's bytes.
    std::string blockBytes(length, '\0');
    std::size_t read = 0;
    if (const int error = source->ReadAt(body, blockBytes.data(), length, read))
        return Fail(RuntimeErrorNumber(error), lastError, notify);
    if (read != length)
        return Fail(kErrorBlockMismatch, lastError, notify);
    std::istringstream in(std::move(blockBytes));
    if (container->Read(in))
        return true;
    return Fail(kErrorBlockMismatch, lastError, notify);
}
