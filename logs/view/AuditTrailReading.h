#pragma once
// One reading of the audit trail: the archive, then the message log, line by line, each
// up to the length it had when the trail was first looked at, so that two readings (one to
// measure and check, one to write) see the same lines while the logger appends. The files
// are held open from that first look: a log the logger trims meanwhile (its older lines
// appended to the archive, a shorter log put in its place under its name) is read as it
// was, so that no reading misses those lines or takes later ones. The bytes read are handed
// to a progress function, which may stop the reading.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

namespace NAuditTrail {
class CTrailChecker;
}
class CAuditTrailReader;
class CAuditTrailHeldFile;

struct SAuditTrailFiles {
    std::filesystem::path archive;
    std::filesystem::path log;
    std::uint64_t archiveBytes = 0;  // 0 for a missing file
    std::uint64_t logBytes = 0;
    // The files as first looked at, open for reading (null: missing).
    std::shared_ptr<const CAuditTrailHeldFile> heldArchive;
    std::shared_ptr<const CAuditTrailHeldFile> heldLog;

    std::uint64_t Total() const { return archiveBytes + logBytes; }
};

// The archive and the log beside the message log file, held open, with their lengths now.
SAuditTrailFiles AuditTrailFilesOf(const std::filesystem::path& log);

// Bytes read of the total; false stops the reading.
using AuditTrailProgress = std::function<bool(std::uint64_t done, std::uint64_t total)>;

// Every line to the reader and, when given, to the checker (the archive's as archived, the
// log's as logged), then the reader's last row. False when the progress stopped it (the
// reader's last row then stays unflushed).
bool ReadAuditTrail(const SAuditTrailFiles& files, CAuditTrailReader& reader, NAuditTrail::CTrailChecker* checker,
                    const AuditTrailProgress& progress = {});
