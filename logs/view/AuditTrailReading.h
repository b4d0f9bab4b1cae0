#pragma once
// One reading of the audit trail: the archive, then the message log, line by line, each
// up to the length it had when the trail was first looked at. Both files are opened then
// and read through those descriptors every time, so that every reading of one report (one
// to measure and check, one to write, or a window's rows read again as they are shown)
// sees the same lines while the logger appends, or puts its cut copy of the log in the
// log's place. The bytes read are handed to a progress function, which may stop the
// reading.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "core/log/Utf16LineSpan.h"

namespace NAuditTrail {
class CTrailChecker;
}
class CAuditTrailReader;
struct SAuditTrailDescriptors;

// The trail's bytes are counted as one run: the archive's, then the log's.
struct SAuditTrailFiles {
    std::filesystem::path archive;
    std::filesystem::path log;
    std::uint64_t archiveBytes = 0;  // 0 for a missing file
    std::uint64_t logBytes = 0;
    NAuditTrail::SUtf16Text archiveText;
    NAuditTrail::SUtf16Text logText;
    std::shared_ptr<const SAuditTrailDescriptors> open;

    std::uint64_t Total() const { return archiveBytes + logBytes; }
};

// The archive and the log beside the message log file, opened, with their lengths now.
SAuditTrailFiles AuditTrailFilesOf(const std::filesystem::path& log);

// Bytes read of the total; false stops the reading.
using AuditTrailProgress = std::function<bool(std::uint64_t done, std::uint64_t total)>;
// The place in the trail (archive bytes, then log bytes) of a line that began a row.
using AuditTrailRowBegun = std::function<void(std::uint64_t place)>;

// Every line to the reader and, when given, to the checker (the archive's as archived, the
// log's as logged), then the reader's last row. False when the progress stopped it (the
// reader's last row then stays unflushed).
bool ReadAuditTrail(const SAuditTrailFiles& files, CAuditTrailReader& reader, NAuditTrail::CTrailChecker* checker,
                    const AuditTrailProgress& progress = {}, const AuditTrailRowBegun& rowBegun = {});

// The lines from the place `from` (where a row began) up to `to` (where a later row began,
// or the total) to the reader, then its last row: the rows between read again.
void ReadAuditTrailRows(const SAuditTrailFiles& files, std::uint64_t from, std::uint64_t to,
                        CAuditTrailReader& reader);
