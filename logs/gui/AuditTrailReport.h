#pragma once
// The audit-trail report: every message of the program's message log from a start time
// on (archive first, then the log, so the lines the size limit cut are there too), one
// row of date, time and text each, under a header whose verification line says whether
// the trail is as the program wrote it. It goes to the report output as the destination
// says, under the file name "audit-trail" in the program folder.

#include <cstdint>
#include <memory>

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

// The header's verification text of a check.
CStr AuditTrailVerificationText(const NAuditTrail::SCheck& check);
