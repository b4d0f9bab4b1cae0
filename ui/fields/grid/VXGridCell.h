#pragma once
// The framework's grid cells: CVXBaseGridCell (a text cell) and CVXGridCellCombo (a list
// cell) add to the kit's cells an error code (0 none; typed cells use 2 for a value out of
// range and 6 for a text the table refuses), the choice to keep their colours (the framework
// then never recolours them), a character filter (the number filter by default) and a range
// check, plus the hooks the grid field drives: a typed character, the validation of a text,
// the modified mark, a refresh from the cell's value and its formatter. Typed numeric cells
// (ui/fields/grid/VXNumericGridCell.h) fill the hooks in.
//
// The grid field finds the framework's part of any cell with AsVXCell.

#include <cstdint>

#include "core/text/Str.h"
#include "platform/gui/grid/GridCell.h"
#include "platform/gui/grid/GridDefs.h"
#include "ui/fields/edit/CharFilter.h"

class CBaseFormatter;
class QColor;

// The framework's additions to a kit cell.
class CVXGridCellPart {
public:
    virtual ~CVXGridCellPart();

    int GetErrorCode() const { return m_errorCode; }
    void SetErrorCode(int code) { m_errorCode = code; }
    bool KeepsColours() const { return m_keepColours; }
    void SetKeepColours(bool keep) { m_keepColours = keep; }
    std::uint32_t GetFilter() const { return m_filter; }
    void SetFilter(std::uint32_t filter) { m_filter = filter; }
    bool GetRangeCheck() const { return m_rangeCheck; }
    void SetRangeCheck(bool check) { m_rangeCheck = check; }

    // A typed printable character; true in the base.
    virtual bool AcceptChar(char16_t character) const;
    // The cell's own validation of a text (grid row and column); true in the base.
    virtual bool ValidateText(platform::GridCtrl& grid, int row, int col, const CStr& text);
    // Whether a text being typed would be valid, taking nothing; true in the base.
    virtual bool CheckText(const CStr& text) const;
    virtual bool IsModified() const;
    virtual void SetModified(bool modified);
    // Shows the cell's value again (after a change of the active units); nothing in the base.
    virtual void RefreshFromValue();
    // The column's number formatter; nothing in the base.
    virtual void SetFormatter(const CBaseFormatter* formatter);

    virtual platform::GridCell& KitCell() = 0;
    const platform::GridCell& KitCell() const { return const_cast<CVXGridCellPart*>(this)->KitCell(); }

    // The background the framework gives the cell for its state: red in error, the button
    // face when read-only, else white. Nothing for a cell that keeps its colours.
    void ApplyStateColour();

protected:
    CVXGridCellPart() = default;
    CVXGridCellPart(const CVXGridCellPart&) = default;
    CVXGridCellPart& operator=(const CVXGridCellPart&) = default;

    // Sets the error code; the kit's error word follows it and the cell is recoloured.
    void SetErrorState(int code);

private:
    int m_errorCode = 0;
    bool m_keepColours = false;
    std::uint32_t m_filter = char_filter::Real;
    bool m_rangeCheck = true;
};

// A kit cell with the framework's part.
template <class Kit>
class TVXGridCell : public Kit, public CVXGridCellPart {
public:
    bool AcceptsChar(QChar character) const override { return AcceptChar(character.unicode()); }
    bool ValidateEdit(platform::GridCtrl& grid, int row, int col, const QString& text) override;
    bool IsTextValid(const QString& text) const override;
    platform::GridCell& KitCell() override { return *this; }
};

extern template class TVXGridCell<platform::GridCell>;
extern template class TVXGridCell<platform::GridCellCombo>;

class CVXBaseGridCell : public TVXGridCell<platform::GridCell> {
public:
    CVXBaseGridCell();
    ~CVXBaseGridCell() override;
};

class CVXGridCellCombo : public TVXGridCell<platform::GridCellCombo> {
public:
    CVXGridCellCombo();
    ~CVXGridCellCombo() override;
};

// The framework's part of a cell; null for a plain kit cell.
CVXGridCellPart* AsVXCell(platform::GridCell* cell);
const CVXGridCellPart* AsVXCell(const platform::GridCell* cell);

// The colours the framework gives cells.
QColor ErrorCellColour();
QColor EditableCellColour();
QColor ReadOnlyCellColour();
