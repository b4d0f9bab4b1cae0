#pragma once
// CLogFileAppender: adds records at the end of a unit's event log file at the cost of
// the record, not of the file. The readable part of the file must end where the file
// ends, or a record added behind a damaged tail could never be read; the appender reads
// the file record by record to find that end only when the file is not as it left it
// (first use, another writer, a truncation, a file put in its place) and otherwise
// trusts the length it wrote last.
//
// A damaged tail (a record cut short, an unknown tag) is added to a side file before the
// log is cut back to its last whole record, and the message log is told; when the copy
// cannot be made the log stays as it is. A record that cannot be written completely is
// taken back, so the file always holds whole records.

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/files/FileSpec.h"

class CLogFileAppender {
public:
    CLogFileAppender(const CFileSpec& logFile, const CFileSpec& sideFile);

    // Adds bytes (whole records) at the end of the file, creating it when missing, and
    // flushes them to disk; false when they were not stored (the file as it was).
    bool Append(std::string_view bytes);
    // Makes the file end with its last whole record, as Append does before it writes;
    // false when the file cannot be read or its damaged tail not kept aside.
    bool MakeWhole();
    // The file was replaced by whole records of this length (a rewrite of the log):
    // what is found at the path now is taken as this appender's own when it has that
    // length.
    void Replaced(std::uint64_t length);

    // Where an open file stands: which file it is, how long and when it last changed.
    struct SMark {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        std::uint64_t length = 0;
        std::int64_t modifiedSeconds = 0;
        std::int64_t modifiedNanoseconds = 0;
        bool operator==(const SMark&) const = default;
    };

private:
    // The file opened for reading and appending, its readable part ending where it
    // ends; -1 when that cannot be had. end: the file's length.
    int OpenWhole(std::uint64_t& end);
    // Finds where the readable records of the file open as fd (at mark) end and moves
    // a tail behind them to the side file.
    bool CutDamagedTail(int fd, const SMark& mark, std::uint64_t& end);

    CFileSpec m_logFile;
    CFileSpec m_sideFile;
    std::optional<SMark> m_left;  // the file as this appender left it
};
