#pragma once
// Reading script files (*.PY) for a user-defined report's script list. A file is ANSI
// (Windows-1252), UTF-8 with a byte-order mark or UTF-16 little-endian; its line ends
// become CR LF, as the list keeps them. The file dialog is the window side's.

#include <string>
#include <vector>

#include "core/text/Str.h"

enum class EScriptImportResult {
    Read = 0,          // every file was read
    BadUtf8 = 1,       // a UTF-8 file is not valid UTF-8; it was skipped
    NonAscii = 2,      // a file holds characters outside 7-bit ASCII; it was read
    BadByteOrder = 3,  // a file is UTF-16 big-endian or UTF-32; it was skipped
    TooLarge = 4,      // a file's text is above 1 GiB; it was skipped
    Cancelled = 5,     // the dialog was cancelled
};

struct SScriptFilesRead {
    // The result set last while reading (Read when none was set).
    EScriptImportResult result = EScriptImportResult::Read;
    std::vector<CStr> names;  // the file names without folder and extension
    std::vector<CStr> texts;
};

// Reads the files in order; a skipped file adds nothing to the lists.
SScriptFilesRead ReadScriptFiles(const std::vector<std::string>& paths);
