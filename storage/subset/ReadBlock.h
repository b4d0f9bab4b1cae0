#pragma once
// ReadBlock: reads one block of a subset file into a record. The block's place and
// body length come from the file header (the directory, id 101) or from the
// directory entry of the id. Errors:
//   1001  no source, no directory entry for the id, or no record (stored only)
//   1002  the place lies beyond the end of the file
//   1003  the block header's id or length differs from the directory, the block
//         runs past the end of the file, or its record cannot be read from it
//   a C run-time error number when the system fails to read
// Errors other than 1001 are also handed to notify when one is given.

#include <cstdint>

class CBlockSource;
class CDataContainer;
class CDirectoryData;
class CSubsetFileErrorNotifyInterface;
struct SFileHeader;

bool ReadBlock(CBlockSource* source, const SFileHeader& header, const CDirectoryData* directory,
               std::uint16_t id, CDataContainer* container, int& lastError,
               CSubsetFileErrorNotifyInterface* notify);
