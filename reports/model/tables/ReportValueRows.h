#pragma once
// Rows of quantities in a name/value table: a value with its unit, a value with its
// uncertainty and unit, or a range of two values and a unit. The numbers are written in
// their report format; without a unit text the value's own unit label stands in.

#include "core/quantities/FormattedNumeric.h"

class CReportParamTable;
class CStr;

// "value unit".
void AddValueLine(CReportParamTable& table, const CStr& name, const TFormattedNumeric<double>& value,
                  const CStr* unit = nullptr);
// "value ± uncertainty unit".
void AddValueUncertaintyRow(CReportParamTable& table, const CStr& name, const TFormattedNumeric<double>& value,
                            const TFormattedNumeric<double>& uncertainty, const CStr* unit = nullptr);
// "lower to upper unit"; the unit label is the lower value's.
void FormatRangeText(CReportParamTable& table, const CStr& name, const TFormattedNumeric<double>& lower,
                     const TFormattedNumeric<double>& upper, const CStr* unit = nullptr);
