#pragma once
// The audit-trail report written to a text or PDF file a row at a time: a first reading
// of the trail checks it and measures the rows, a second writes them (the text's columns
// as wide as their longest line, a PDF page drawn and put out as it fills), so the memory
// taken does not grow with the rows. The file is made beside the target under a temporary
// name and renamed over it at the end: a cancelled or failed writing leaves the target as
// it was and no other file behind.

#include <cstdint>
#include <filesystem>
#include <functional>

// What a long report reports as it goes; each answers whether to go on.
struct SAuditTrailSteps {
    // Bytes of the trail read of all (the first reading).
    std::function<bool(std::uint64_t done, std::uint64_t total)> reading;
    // Rows written of all (the second).
    std::function<bool(std::uint64_t row, std::uint64_t rows)> writing;
};

enum class EAuditTrailWrite { kWritten, kCancelled, kFailed };

// The report of the trail beside log from start on (seconds since 1970, local time) in
// the text export's form (UTF-16LE with its mark, lines ending CR LF).
EAuditTrailWrite WriteAuditTrailText(const std::filesystem::path& target, std::int64_t start,
                                     const std::filesystem::path& log, const SAuditTrailSteps& steps = {});

// The same report as a PDF, laid out as the PDF export lays out the whole report (the
// header on every page, the table's column titles above its rows on every page); the
// pages are numbered without a total, which is not known before the last.
EAuditTrailWrite WriteAuditTrailPdf(const std::filesystem::path& target, std::int64_t start,
                                    const std::filesystem::path& log, const SAuditTrailSteps& steps = {});
