#pragma once
// The outcome of reading or saving a report file. The model shows no message of its
// own; the caller turns the error into its message and may log the detail.

#include <cstdint>
#include <string>

enum class EReportFileError {
    kNone,
    kNotReportFile,   // no report-file magic at the start
    kTruncated,       // the file ends inside a record, or before its title record
    kBadRecordHeader, // a record header without its marker
    kBadRecord,       // a record whose contents do not read as their kind, or do not fill it
    kCannotOpen,
    kCannotWrite,
};

struct SReportFileResult {
    EReportFileError error = EReportFileError::kNone;
    std::uint64_t offset = 0;  // file offset of the record (or header) at fault
    std::string detail;        // what was wrong, for the message log
    explicit operator bool() const { return error == EReportFileError::kNone; }
};
