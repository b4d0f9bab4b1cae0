#pragma once
// Gives a table column the number format of a quantity, so a report's columns print
// their values as the quantity's fields do.

struct SNumberFormat;
class STableColumnInfo;

// The field width always; fixed, scientific and significant formats map to the
// column's fixed, exponential and general kinds with the decimals; the automatic format
// sets the column's automatic format (decimals, both bounds, scientific decimals). A
// mode outside these changes nothing more.
void SetColumnNumberFormat(STableColumnInfo& column, const SNumberFormat& format);
