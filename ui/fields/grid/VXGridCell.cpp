/*
 * Implements the default hooks and the state colouring that the framework adds to kit cells. The
 * kit calls ValidateEdit and IsTextValid with Qt strings; the template converts them and passes
 * them to ValidateText and CheckText, which derived cells override. Colouring reads the kit cell's
 * error word and read-only state, so both must be set before ApplyStateColour runs.
 */
#include "ui/fields/grid/VXGridCell.h"

#include <QApplication>
#include <QColor>
#include <QPalette>

#include "core/gui/QtText.h"

QColor ErrorCellColour() { return QColor(255, 0, 0); }

QColor EditableCellColour() { return QColor(255, 255, 255); }

QColor ReadOnlyCellColour() { return QApplication::palette().color(QPalette::Active, QPalette::Button); }

CVXGridCellPart::~CVXGridCellPart() = default;

bool CVXGridCellPart::AcceptChar(char16_t) const { return true; }

bool CVXGridCellPart::ValidateText(platform::GridCtrl&, int, int, const CStr&) { return true; }

bool CVXGridCellPart::CheckText(const CStr&) const { return true; }

bool CVXGridCellPart::IsModified() const { return (KitCell().GetState() & platform::GVIS_MODIFIED) != 0; }

void CVXGridCellPart::SetModified(bool modified) {
    platform::GridCell& cell = KitCell();
    cell.SetState(modified ? cell.GetState() | platform::GVIS_MODIFIED : cell.GetState() & ~platform::GVIS_MODIFIED);
}

void CVXGridCellPart::RefreshFromValue() {}

void CVXGridCellPart::SetFormatter(const CBaseFormatter*) {}

void CVXGridCellPart::ApplyStateColour() {
    if (m_keepColours) return;
    platform::GridCell& cell = KitCell();
    // An error outranks read-only: a read-only cell in error is red.
    if (cell.GetError() != 0)
        cell.SetBackColour(ErrorCellColour());
    else if (cell.IsReadOnly())
        cell.SetBackColour(ReadOnlyCellColour());
    else
        cell.SetBackColour(EditableCellColour());
}

void CVXGridCellPart::SetErrorState(int code) {
    // The code is stored twice because ApplyStateColour looks at the kit's word, not at
    // m_errorCode.
    m_errorCode = code;
    KitCell().SetError(code);
    ApplyStateColour();
}

template <class Kit>
bool TVXGridCell<Kit>::ValidateEdit(platform::GridCtrl& grid, int row, int col, const QString& text) {
    return ValidateText(grid, row, col, FromQString(text));
}

template <class KitCell>
bool TVXGridCell<KitCell>::IsTextValid(const QString& text) const {
    return CheckText(FromQString(text));
}

template class TVXGridCell<platform::GridCell>;
template class TVXGridCell<platform::GridCellCombo>;

CVXBaseGridCell::CVXBaseGridCell() = default;
CVXBaseGridCell::~CVXBaseGridCell() = default;

CVXGridCellCombo::CVXGridCellCombo() = default;
CVXGridCellCombo::~CVXGridCellCombo() = default;

// A cross-cast, since the kit cell and the framework part are unrelated bases. A null cell gives
// null, so callers can pass a lookup's result straight in.
CVXGridCellPart* AsVXCell(platform::GridCell* cell) { return dynamic_cast<CVXGridCellPart*>(cell); }

const CVXGridCellPart* AsVXCell(const platform::GridCell* cell) { return dynamic_cast<const CVXGridCellPart*>(cell); }
