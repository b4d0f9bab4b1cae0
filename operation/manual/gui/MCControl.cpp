/*
 * Gives every schematic widget its place, size, flags and default behaviour. The handlers for
 * keys, menus and drawing do nothing here, so a derived kind overrides just those it needs.
 */
#include "operation/manual/gui/MCControl.h"

#include <QRect>

CMCControl::CMCControl(bool focusable, std::int16_t menuId, std::int16_t cursorId)
    : menuId(menuId), cursorId(cursorId), focusable(focusable ? 1 : 0)
{
}

CMCControl::~CMCControl() = default;

int CMCControl::GetMenuId() const { return menuId; }
void CMCControl::PrepareMenu(QMenu&) {}
int CMCControl::GetCursorId() const { return cursorId; }

bool CMCControl::HitTest(QPoint point) const
{
    // A widget at (16, 8) of size 8 x 8 takes x from 16 to 23 and y from 8 to 15, so neighbouring
    // tiles never share a pixel. A size of zero is never hit.
    return point.x() >= position.x() && point.x() < position.x() + size.width() && point.y() >= position.y() &&
           point.y() < position.y() + size.height();
}

bool CMCControl::DrawsOwnFocus() const { return false; }
QPoint CMCControl::GetPosition() const { return position; }
QSize CMCControl::GetSize() const { return size; }
void CMCControl::SetPosition(QPoint where) { position = where; }
void CMCControl::SetSize(QSize extent) { size = extent; }

int CMCControl::Highlight()
{
    highlighted = 1;
    return 1;
}

int CMCControl::Unhighlight()
{
    highlighted = 0;
    return 0;
}

void CMCControl::OnKey(int, Qt::KeyboardModifiers) {}
void CMCControl::Activate(CManualControlViewBase*) {}
void CMCControl::OnMenuCommand(int, CManualControlViewBase*) {}
void CMCControl::Draw(QPainter&) {}
void CMCControl::DrawMask(QPainter&) {}
void CMCControl::DrawHidden(QPainter&) {}
char CMCControl::GetChar() const { return 0; }
bool CMCControl::TakesParameter() const { return false; }
// Null tells the caller that this kind can't be placed.
CMCControl* CMCControl::Clone(QPoint, char) { return nullptr; }

QRect CMCControl::GetRect() const { return QRect(position, size); }
