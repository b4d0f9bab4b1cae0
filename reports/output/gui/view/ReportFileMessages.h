#pragma once
// The messages of the report view and of the report output when a report goes to a file.

namespace NReportFileMessages {

// "The file %1% could not be opened for writing."
inline constexpr unsigned int kCannotWrite = 1398;
// "A report file can be opened only by this program. ...": shown before a report is
// written in the program's own format.
inline constexpr unsigned int kReportFileNotice = 3077;

}  // namespace NReportFileMessages
