#pragma once
// The audit-trail report: every message of the program's message log from a start time
// on (archive first, then the log, so the lines the size limit cut are there too), one
// row of date, time and text each, under a header whose verification line says whether
// the trail is as the program wrote it. It goes to the report output as the destination
// says, under the file name "audit-trail" in the program folder; a text or PDF file is
// written a row at a time (AuditTrailOutput.h). A report that takes more than a few
// seconds shows its progress with a Cancel, which leaves no window and no file; so do the
// window's Print, Save As and Copy, whose rows are read from the trail again (the model's
// rows watcher).

#include <cstdint>
#include <functional>
#include <memory>

class CAuditTrailRowIndex;
class CFileSpec;
class CReportDest;
class CReportModel;
class CStr;
class QWidget;
namespace NAuditTrail {
struct SCheck;
}

inline constexpr unsigned int kAuditTrailTitleId = 3674;

// start: seconds since 1970, the local start time of the dialog.
void CreateAuditTrailReport(QWidget* owner, const CReportDest& destination, std::int64_t start);

// The report model over the message log file (its archive and seal beside it).
std::shared_ptr<CReportModel> BuildAuditTrailModel(std::int64_t start, const CFileSpec& logFile);
// The same, reading with progress (bytes of the trail read of all; false stops): null
// when it was stopped.
std::shared_ptr<CReportModel> BuildAuditTrailModel(std::int64_t start, const CFileSpec& logFile,
                                                   const std::function<bool(std::uint64_t, std::uint64_t)>& progress);

// The model for the screen and its rows, which stay in the trail and are read where the
// window needs them; both null when the reading was stopped.
struct SAuditTrailScreenReport {
    std::shared_ptr<CReportModel> model;
    std::shared_ptr<CAuditTrailRowIndex> rows;
};
SAuditTrailScreenReport BuildAuditTrailReport(std::int64_t start, const CFileSpec& logFile,
                                              const std::function<bool(std::uint64_t, std::uint64_t)>& progress = {});

// The header's verification text of a check.
CStr AuditTrailVerificationText(const NAuditTrail::SCheck& check);
