#pragma once
// Rewriting a unit's event log file with only some of its records (the daily prune):
// the file is read twice record by record, once to count its records and once to copy
// those kept into a new file beside it, which is then renamed over it. A log of any
// length costs the memory of one record, and a crash leaves the old file or the new
// one, never a half-written one.

#include <cstdint>
#include <filesystem>
#include <functional>

#include "logs/eventlog/LogRecords.h"

namespace NInstLog {

// Whether a record stays; fromNewest counts the records after it (0: the newest).
using KeepRecord = std::function<bool(const SStoredRecord& record, std::uint64_t fromNewest)>;

// Replaces the file by the records keep takes, oldest first, each in the current record
// form. False, the file as it was, when it cannot be read, does not end with a whole
// record or the new file cannot be written; length: the new file's length.
bool RewriteLogFile(const std::filesystem::path& path, const KeepRecord& keep, std::uint64_t& length);

}  // namespace NInstLog
