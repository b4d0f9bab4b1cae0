#pragma once
// The sample log's stored records that could not be read whole, kept in the sample's file
// when the log is written over them. A log whose stored record breaks off (a damaged entry)
// shows the entries before the break; once the program writes the log again (a run's
// lines, a comment, an audit entry), those entries and the new ones go into the log block
// as a whole record, and the record as it was stored goes, byte for byte, into the kept
// block beside it: nothing the user wrote is lost, and the log block stays a record that
// every reader of the format reads.
//
// Kept block (id 707), a versioned record (version 1): u16 count, then count records, each
// a u32 length and that many bytes (the log block's body as stored: its version byte and
// body), oldest first. Readers that do not know the block leave it alone.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CSubsetFile;

inline constexpr std::uint16_t kSampleLogKeptBlockId = 707;

// The kept block's body for the records, and the records of a body (nothing when the body
// is not one whole kept block).
std::string SampleLogKeptBody(const std::vector<std::string>& records);
std::optional<std::vector<std::string>> ReadSampleLogKeptBody(const std::string& body);

// Whether a stored log record (version byte and body) reads whole: its header and every
// entry it announces.
bool SampleLogRecordReadsWhole(const std::string& record);

// Whether the file's log block loads as the directory lists it (quietly): one whose header
// does not match its directory entry cannot stay in the file, since no save of the file
// would then be whole.
bool SampleLogBlockLoads(CSubsetFile& file);

// Before the log is written into target: a log block there that does not read whole, and
// (when the log comes from another file, source) that file's kept records and its log
// block that does not read whole, are added to target's kept block, each once (a kept
// block that is not one whole record becomes a record of its own). False when the kept
// block cannot be read from the file or cannot be written: the log must not be written
// then.
bool KeepUnreadableSampleLogs(CSubsetFile& target, CSubsetFile* source);
