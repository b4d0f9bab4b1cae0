#pragma once
// Error numbers of the subset-file layer. Numbers below 1000 are the C run-time
// library's error numbers (2 no such file, 13 access refused, 28 no space, ...);
// 1000 and above are the file layer's own, shown as string id number + 408.

namespace NSubsetFile {

constexpr int kErrorNoSuchFile = 2;
constexpr int kErrorAccess = 13;
constexpr int kErrorFileTooLarge = 27;     // the file would pass what its offsets can address
constexpr int kErrorInUse = 1000;          // another holder (or another program) has the file
constexpr int kErrorNoItem = 1001;         // no stream, no directory entry, or nothing to read into
constexpr int kErrorPosition = 1002;       // the block's place is not inside the file
constexpr int kErrorBlockMismatch = 1003;  // the block does not match its directory entry
constexpr int kErrorRefused = 1004;        // another holder refused to supply an item
constexpr int kErrorNotSubsetFile = 1005;  // the file header is not a subset-file header
constexpr int kErrorSize = 1006;           // an item's record was not its declared size
constexpr int kErrorDirectoryFull = 1008;   // all 1410 directory entries are in use
constexpr int kErrorCopySegments = 1009;   // copying segments into another file failed

// Whether a file that could not be opened with the error is no data file this program
// reads as a whole: other bytes, or a header whose directory cannot be read (placed
// outside the file, not matching its block, or a record of another size).
constexpr bool IsUnreadableFile(int openError)
{
    return openError == kErrorNotSubsetFile || openError == kErrorPosition || openError == kErrorBlockMismatch ||
           openError == kErrorSize;
}

// The C run-time number for a system error number. The classic numbers 1 to 34
// are the same on both systems; the others are mapped to the nearest classic one
// (a full quota is "no space", a name too long "no such file", and so on).
int RuntimeErrorNumber(int systemError);

}  // namespace NSubsetFile
