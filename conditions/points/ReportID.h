#pragma once
// ReportID: the 16-bit report number of a report type. Points keep the numbers of
// the reports they are excluded from, so stored exclusions survive changes of the
// report list; the display texts name the report types in value trees.

#include <cstdint>

class CStr;

using ReportID = std::uint16_t;

// The caption of a report number: the report type's name, or the shared no-value text
// (string 3433) for a number no report type has. Value trees show report-type members
// with it.
CStr ReportTypeText(ReportID number);

// The caption of a report-list kind: 0 and 1 their own texts (3574, 3575), 2 and 3 the
// same joined with "2" as value trees join names; any other kind the no-value text.
CStr ReportListKindText(std::uint32_t kind);
