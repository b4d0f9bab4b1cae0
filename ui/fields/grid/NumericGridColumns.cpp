/*
 * Builds numeric tables in a grid field: AddGridColumn first appends a column whose description
 * carries a formatter, then SetNumericGridCell fills cells that take their formatter from that
 * description. Both return early without a grid. Callers count data rows and columns, and the
 * shift by one past the header row and the row numbers is made here.
 */
#include "ui/fields/grid/NumericGridColumns.h"

#include <memory>

#include "core/gui/QtText.h"
#include "platform/gui/grid/GridCtrl.h"
#include "ui/fields/grid/VXColumnInfo.h"
#include "ui/fields/grid/VXGridField.h"
#include "ui/fields/grid/VXGridSubEditor.h"
#include "ui/fields/grid/VXNumericGridCell.h"

namespace {
// A column title: centred, wrapped over its lines.
constexpr std::uint32_t kTitleFormat = platform::DT_CENTER | platform::DT_WORDBREAK | platform::DT_EDITCONTROL;
// A number: right-aligned on one line.
constexpr std::uint32_t kNumberFormat =
    platform::DT_RIGHT | platform::DT_VCENTER | platform::DT_SINGLELINE | platform::DT_NOPREFIX;

// Grows the grid so that grid row `row` exists; refused past the sub-editor's maximum.
bool MakeRoomFor(CVXGridField& field, platform::GridCtrl& grid, int row) {
    if (row < grid.GetRowCount()) return true;
    const CVXGridSubEditor* table = field.GetSubEditor();
    const int maxRows = table ? table->GetMaxRows() : 0;
    // The limit counts data rows: with one fixed row and a maximum of 10, grid row 10 is the tenth
    // data row and allowed, row 11 is refused. A maximum of 0, or no sub-editor, sets no limit.
    if (maxRows > 0 && row - grid.GetFixedRowCount() >= maxRows) return false;
    return grid.SetRowCount(row + 1) && row < grid.GetRowCount();
}
}  // namespace

template <class T>
CVXColumnInfo<T>* AddGridColumn(int lastColumn, const CStr& title, const CStr& unitText, const TFormatter<T>& formatter,
                                CVXGridField* grid) {
    platform::GridCtrl* ctrl = grid ? grid->GetGrid() : nullptr;
    // Columns can only be appended in order: lastColumn 3 needs a count of 4, and the new column
    // gets index 4.
    if (!ctrl || ctrl->GetColumnCount() != lastColumn + 1) return nullptr;
    const int col = lastColumn + 1;
    if (!ctrl->SetColumnCount(col + 1)) return nullptr;
    auto info = std::make_unique<CVXColumnInfo<T>>(formatter, col, title, unitText);
    // The plain pointer is taken before the move empties info; the grid field owns the
    // description, so the caller must not delete it.
    CVXColumnInfo<T>* added = info.get();
    grid->SetColumnInfo(col, std::move(info));
    ctrl->SetItemFormat(0, col, kTitleFormat);
    ctrl->SetItemText(0, col, ToQString(added->GetHeaderText()));
    return added;
}

template <class T>
bool SetNumericGridCell(int dataRow, int dataColumn, CVXGridField* grid, std::type_identity_t<T> value,
                        bool blankZero) {
    platform::GridCtrl* ctrl = grid ? grid->GetGrid() : nullptr;
    if (!ctrl || dataRow < -1) return false;
    const int row = dataRow + 1;
    const int col = dataColumn + 1;
    if (!MakeRoomFor(*grid, *ctrl, row)) return false;
    // The present cell supplies the look of the new one, so it is read before ReplaceCell puts the
    // new cell in its place.
    const platform::GridCell* old = ctrl->GetCell(row, col);
    if (!old) return false;

    const bool header = dataRow < 0;
    auto cell = std::make_unique<CVXNumericGridCell<T>>(value, nullptr, header ? false : blankZero);
    cell->SetRangeCheck(grid->GetRangeCheck());
    cell->CopyLook(*old);
    // A header keeps the header's colours whatever its number.
    if (header) cell->SetKeepColours(true);
    // The formatter has to be set before RefreshFromValue, which brings the cell up to date from
    // its value. The lookup uses the grid column, not the data column.
    cell->SetFormatter(grid->GetColumnFormatter(col));
    cell->SetFormat(kNumberFormat);
    cell->RefreshFromValue();
    return grid->ReplaceCell(row, col, std::move(cell));
}

template CVXColumnInfo<double>* AddGridColumn<double>(int, const CStr&, const CStr&, const TFormatter<double>&,
                                                      CVXGridField*);
template CVXColumnInfo<unsigned short>* AddGridColumn<unsigned short>(int, const CStr&, const CStr&,
                                                                      const TFormatter<unsigned short>&, CVXGridField*);
template bool SetNumericGridCell<double>(int, int, CVXGridField*, double, bool);
template bool SetNumericGridCell<unsigned short>(int, int, CVXGridField*, unsigned short, bool);
