#pragma once
// The two steps by which table editors build numeric tables: AddGridColumn appends a column
// described by a quantity's formatter (its header shows the title with the active unit), and
// SetNumericGridCell puts a cell showing a value through its column's formatter. T is double
// or unsigned 16-bit; data rows and columns count below the header row and right of the row
// numbers, as the grid sub-editor counts them.

#include <type_traits>

#include "core/quantities/Formatter.h"

class CStr;
class CVXGridField;
template <class T>
class CVXColumnInfo;

// Appends grid column lastColumn + 1 with a description holding a copy of the formatter, the
// title (for the header cell, centred and wrapped) and the unit text (the message of its
// cells). Only when lastColumn is the grid's last column; else nothing changes and the
// result is null. The grid field keeps the description.
template <class T>
CVXColumnInfo<T>* AddGridColumn(int lastColumn, const CStr& title, const CStr& unitText, const TFormatter<T>& formatter,
                                CVXGridField* grid);

// Puts a numeric cell with the value (base units) at the data row and column; data row -1
// is the header row. The grid grows to hold the row (within the sub-editor's maximum). The
// cell takes the look of the cell it replaces, the range check of the grid field and the
// formatter of the column's description, and is shown right-aligned. blankZero shows 0 as
// an empty cell and reads an empty entry as 0 (never in the header row). False when the
// cell cannot be placed.
template <class T = double>
bool SetNumericGridCell(int dataRow, int dataColumn, CVXGridField* grid, std::type_identity_t<T> value,
                        bool blankZero = false);

extern template CVXColumnInfo<double>* AddGridColumn<double>(int, const CStr&, const CStr&, const TFormatter<double>&,
                                                             CVXGridField*);
extern template CVXColumnInfo<unsigned short>* AddGridColumn<unsigned short>(int, const CStr&, const CStr&,
                                                                             const TFormatter<unsigned short>&,
                                                                             CVXGridField*);
extern template bool SetNumericGridCell<double>(int, int, CVXGridField*, double, bool);
extern template bool SetNumericGridCell<unsigned short>(int, int, CVXGridField*, unsigned short, bool);
