#pragma once
// The user's own menu entries, read from "menu.txt" in the program folder: one line each,
// in the ANSI code page. A line beginning with "#" or empty is skipped; "caption, path" is a
// tool (the path relative to the file's folder, "\" or "/" between folders; a tool whose
// file is missing is left out); a line of blanks ends the current submenu; any other line
// opens a submenu captioned with it. A line longer than 4094 bytes ends the reading: the
// lines before it stay.

#include <filesystem>
#include <vector>

#include "core/files/FileSpec.h"
#include "core/text/Str.h"

class QMenu;

inline constexpr unsigned kFirstUserToolCommand = 1400;
inline constexpr std::size_t kMaxUserMenuLine = 4094;

struct SUserMenuLine {
    enum EKind { kHeading, kTool, kEndSubmenu };
    EKind kind = kHeading;
    CStr caption;
    CFileSpec file;  // a tool's file, which exists
};

struct SUserMenuFile {
    bool read = false;           // the file was there and could be read
    std::vector<SUserMenuLine> lines;
    int tooLongLine = 0;         // the 1-based number of the line that ended the reading, or 0
};

SUserMenuFile ReadUserMenuFile(const std::filesystem::path& file);

// The file a tool's path names, relative to the folder of "menu.txt".
std::filesystem::path ResolveUserToolPath(const std::filesystem::path& folder, const CStr& path);

// Puts the lines into the host menu before its last item (between two separators) and the
// tools' files into entries; the tools take command ids from firstId on in order.
void InsertUserMenu(QMenu* host, const SUserMenuFile& menu, unsigned firstId, std::vector<CFileSpec>& entries);
