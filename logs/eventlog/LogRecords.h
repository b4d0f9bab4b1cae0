#pragma once
// The stored records of a unit's event log file: a plain sequence of records, oldest
// first, no header. A record is a u16 tag, the text, a u16 category and the 18-byte
// time stamp, all little-endian. Tag 2 is written; tags 0 (same layout) and 1 (an ANSI
// text with a u16 length) are still read. A higher tag, or a record cut short, ends
// the readable part of the file.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/Str.h"
#include "core/time/TimeStamp.h"

namespace NInstLog {

inline constexpr std::uint16_t kRecordTag = 2;

struct SStoredRecord {
    int category = 0;
    CTimeStamp time;
    CStr text;
};

// Writes one tag-2 record; true when the stream is still good.
bool WriteLogRecord(std::ostream& out, int category, const CTimeStamp& time, const CStr& text);
std::string LogRecordBytes(int category, const CTimeStamp& time, const CStr& text);

// Reads one record of any readable tag; false at the end, at a tag above 2 or when a
// part is missing or malformed (the stream position is then undefined).
bool ReadLogRecord(std::istream& in, int& category, CTimeStamp& time, CStr& text);

// The readable records of a log file's bytes and where they end.
struct SLogContents {
    std::vector<SStoredRecord> records;
    std::uint64_t validLength = 0;  // bytes taken by the records read
    std::uint64_t totalLength = 0;
    bool IsDamaged() const { return validLength < totalLength; }
};
SLogContents ParseLog(std::string_view bytes);

// Where the readable records of a stream end, the records themselves not kept.
struct SLogExtent {
    std::uint64_t validLength = 0;
    std::uint64_t totalLength = 0;
    bool IsDamaged() const { return validLength < totalLength; }
};
using LogRecordSink = std::function<void(SStoredRecord&& record)>;
// Hands each readable record of the stream to sink, oldest first, from the stream's
// start; what ParseLog finds, one record in memory at a time.
SLogExtent ForEachLogRecord(std::istream& in, const LogRecordSink& sink);
// The same over a file, read through a small buffer. A missing file has no records;
// false when it exists and cannot be read (no file, no access).
bool ForEachLogFileRecord(const std::filesystem::path& path, const LogRecordSink& sink, SLogExtent& extent);

}  // namespace NInstLog
