#pragma once
// CVXNumericGridCell<T>: a grid cell holding a number (T: double or unsigned 16-bit) in base
// units, shown through its column's formatter in the active units. It takes only the
// characters of its filter (the number filter; digits only for 16-bit values). A typed text
// is read in display units: empty is code 1 (or 0 with blank-when-zero, which also shows 0
// as an empty cell), a text that makes no number code 4 (characters left over) or 2, a value
// outside the formatter's range code 2 while range checking is on (the value is kept); a
// number the cell takes is then put to the grid field's ValidateCellText, whose refusal is
// code 6. The kit's error word follows the code and the cell is recoloured.

#include "core/quantities/Formatter.h"
#include "ui/fields/grid/VXGridCell.h"

template <class T>
class CVXNumericGridCell : public CVXBaseGridCell {
public:
    CVXNumericGridCell(T value, const TFormatter<T>* formatter, bool blankZero = false);
    ~CVXNumericGridCell() override;

    bool AcceptChar(char16_t character) const override;
    bool ValidateText(platform::GridCtrl& grid, int row, int col, const CStr& text) override;
    // A number in range (the table is asked only when the edit ends).
    bool CheckText(const CStr& text) const override;
    // Code 2 while range checking is on and the value is outside the range, else 0; the
    // text is the value as the formatter shows it (empty for 0 with blank-when-zero).
    void RefreshFromValue() override;
    // A formatter of another number type is no formatter. The filter becomes the number
    // filter and the editor's limit the formatter's width plus one.
    void SetFormatter(const CBaseFormatter* formatter) override;

    T GetValue() const { return m_value; }
    void SetValue(T value) { m_value = value; }
    const TFormatter<T>* GetNumberFormatter() const { return m_formatter; }
    bool IsBlankZero() const { return m_blankZero; }
    void SetBlankZero(bool blank) { m_blankZero = blank; }

private:
    bool IsInRange(T value) const;
    // The code of a text; value receives the number read.
    int Parse(const CStr& text, T& value) const;

    T m_value;
    const TFormatter<T>* m_formatter = nullptr;  // the column's, not owned
    bool m_blankZero;
};

extern template class CVXNumericGridCell<double>;
extern template class CVXNumericGridCell<unsigned short>;
