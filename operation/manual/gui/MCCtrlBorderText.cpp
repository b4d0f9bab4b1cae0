/*
 * Shows one text in a box inside an optional border, painted straight onto the view rather than
 * from a picture. SetText only stores the text and reports a change, so repainting is left to the
 * caller. Draw and DrawHidden both work from the widget's position, size and inset, and both fill
 * with the painter's background colour.
 */
#include "operation/manual/gui/MCCtrlBorderText.h"

#include <QPainter>

#include "core/gui/QtText.h"
#include "ui/frames/DialogFonts.h"

// Picture id 0 leaves no picture to take a size from, so the extent is stored as the size here.
CMCCtrlBorderText::CMCCtrlBorderText(QSize extent, QPoint inset, std::int16_t borderWidth, std::int16_t alignFlags,
                                     char character, std::int16_t formatFlags)
    : CMCCtrlBitmap(0, 1, false, 0, 0, false, 0), inset(inset), borderWidth(borderWidth), alignFlags(alignFlags),
      formatFlags(formatFlags)
{
    size = extent;
    this->character = character;
    takesIndex = 1;
}

bool CMCCtrlBorderText::SetText(const CStr& value)
{
    if (text == value) return false;
    text = value;
    return true;
}

int CMCCtrlBorderText::ToQtFlags(int flags)
{
    // kRight is tested before kCentre, so flags 3 (both bits) give right alignment.
    int qt = (flags & kRight) ? Qt::AlignRight : (flags & kCentre) ? Qt::AlignHCenter : Qt::AlignLeft;
    if (flags & kVerticalCentre) qt |= Qt::AlignVCenter;
    if (flags & kWordWrap) qt |= Qt::TextWordWrap;
    if (flags & kSingleLine) qt |= Qt::TextSingleLine;
    return qt;
}

void CMCCtrlBorderText::Draw(QPainter& painter)
{
    painter.save();
    painter.setFont(GetCurrentDialogFont());
    painter.setPen(QPen(Qt::black, 0));
    painter.setBackgroundMode(Qt::TransparentMode);
    const QColor background = painter.background().color();
    const int left = position.x() + inset.x();
    const int top = position.y() + inset.y();
    const int right = position.x() + size.width() - inset.x() - 1;
    const int bottom = position.y() + size.height() - 1;
    // Each pass draws one closed outline a pixel further in; a border width of 0 draws none.
    for (int g = 0; g < borderWidth; ++g) {
        const QPoint outline[] = {{left + g, top + g},
                                  {left + g, bottom - g},
                                  {right - g, bottom - g},
                                  {right - g, top + g},
                                  {left + g, top + g}};
        painter.drawPolyline(outline, 5);
    }
    // Both corners belong to a QRect. At x 100 with width 60, inset 2 and border 1, left is 102
    // and right 157, so the text area runs from 104 to 154.
    const QRect inner(QPoint(left + borderWidth + 1, top + borderWidth + 1),
                      QPoint(right - borderWidth - 2, bottom - borderWidth - 1));
    painter.fillRect(inner, background);
    painter.drawText(inner, ToQtFlags(formatFlags | alignFlags | kVerticalCentre), ToQString(text));
    painter.restore();
}

void CMCCtrlBorderText::DrawHidden(QPainter& painter)
{
    painter.fillRect(QRect(QPoint(position.x() + inset.x(), position.y() + inset.y()),
                           QPoint(position.x() + size.width() - inset.x() - 1,
                                  position.y() + size.height() - inset.y() - 1)),
                     painter.background().color());
}

CMCControl* CMCCtrlBorderText::Clone(QPoint where, char parameter)
{
    // The text is not handed on; a clone gets its own through SetText.
    auto* clone = new CMCCtrlBorderText(size, inset, borderWidth, alignFlags, character, formatFlags);
    PlaceClone(clone, where, parameter);
    return clone;
}
