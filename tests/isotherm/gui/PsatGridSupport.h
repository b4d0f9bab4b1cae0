#pragma once
// Driving a grid as a user: a click puts the focus cell, keys type into it, Return keeps
// the text. Data rows and columns count below the header and right of the row numbers.

#include <QApplication>
#include <QTest>

#include "platform/gui/grid/GridCtrl.h"

namespace gridtest {

inline void Select(platform::GridCtrl* grid, int row, int col)
{
    if (grid->GetFocusCell() == platform::GridCellId{row + 1, col + 1}) {
        grid->setFocus();
        return;
    }
    const QPoint centre = grid->GetCellRect(row + 1, col + 1).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
}

// Types into the data cell and keeps the text with Return.
inline void Enter(platform::GridCtrl* grid, int row, int col, const QString& text)
{
    Select(grid, row, col);
    for (QChar c : text)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

inline QString Text(const platform::GridCtrl* grid, int row, int col)
{
    return grid->GetItemText(row + 1, col + 1).trimmed();
}

}  // namespace gridtest
