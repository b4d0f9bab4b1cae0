#pragma once
// Where a new method file is proposed: the first folder of the method files' library,
// under the next free sample name of the method's document type, with the extension
// ".MTH".

#include <cstdint>

class CFileSpec;

constexpr unsigned kNoMethodFolderWarning = 3084;

// False (after warning 3084) when the library of method files has no folder.
bool MakeNewMethodFileSpec(std::uint16_t typeId, CFileSpec& spec);
