#pragma once
// ReportID: the 16-bit report number of a report type. Points keep the numbers of
// the reports they are excluded from, so stored exclusions survive changes of the
// report list; the display texts name the report types in value trees.

#include <cstdint>

class CStr;

using ReportID = std::uint16_t;

// The display text of a report number: the report type's name, or the shared
// no-value text (string 3433) for a number no report type has.
CStr ReportIDText(ReportID number);
