#pragma once
// A cut of the message log in two steps that survive a crash between them. Cutting
// appends the oldest lines to the archive (with the seal's archived state) and then
// rewrites the log without them; a crash after the first step alone would leave the
// lines in both files, which the trail's check cannot tell from tampering. So before
// the first step a marker (the log's name with the extension "CUT") records what the
// archive and the seal were and how long the log was. The marker goes once the log is
// rewritten; a marker found at the next start means the cut was interrupted: when the
// log still has its recorded length the archive and the seal are put back as they
// were (the lines stay in the log and are cut again later), otherwise the rewrite was
// done and only the marker is left to remove.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/log/AuditTrail.h"

namespace NAuditTrail {

struct SCutMarker {
    std::uint64_t archiveBytes = 0;  // the archive's size before the append (0: none)
    std::uint64_t logBytes = 0;      // the log's size before the rewrite
    SSeal seal;                      // the chain's state before the append
};

std::filesystem::path CutMarkerPath(const std::filesystem::path& log);

std::string CutMarkerText(const SCutMarker& marker);
std::optional<SCutMarker> ParseCutMarker(std::string_view text);

// Writes the marker of a cut about to start; false when it cannot be written (then
// nothing may be cut).
bool BeginCut(const std::filesystem::path& log, const SCutMarker& marker);
// The log is rewritten: the cut is complete.
void EndCut(const std::filesystem::path& log);
// Puts the archive and the seal file back as the marker recorded them and removes the
// marker; false when the archive could not be put back (the marker stays).
bool RollBackCut(const std::filesystem::path& log, const SCutMarker& marker);
// At start, before the seal is read: finishes or rolls back a cut that a crash
// interrupted. False when one was found and could not be rolled back.
bool RecoverInterruptedCut(const std::filesystem::path& log);

// A test seam: called after each step of a cut, so a test can end the process there.
enum class ECutStep { Archived, Rewritten };
using CutStepObserver = void (*)(ECutStep);
void SetCutStepObserver(CutStepObserver observer);
void ReportCutStep(ECutStep step);

}  // namespace NAuditTrail
