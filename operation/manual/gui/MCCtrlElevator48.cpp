/*
 * Draws the analyser's elevator from filled rectangles and sends its operations to the channel
 * with the widget's index. Raise, Lower and Stop replace the base's versions, so clicks, menu
 * commands and keys handled there reach the instrument. They leave the state alone, and the
 * drawing therefore shows a movement only once the state has been set from outside.
 */
#include "operation/manual/gui/MCCtrlElevator48.h"

#include <QPainter>
#include <QPolygon>
#include <initializer_list>

#include "instrument/channels/CommManual.h"

namespace {

enum EElevatorCommand { kRaise = 0, kLower = 1, kStop = 2 };

}  // namespace

CMCCtrlElevator48::CMCCtrlElevator48(CCommManual* channel, char character)
    : CMCCtrlElevator(character), channel(channel)
{
    size = QSize(kWidth, kHeight);
}

// The index goes out as it is, cut to 8 bits. Without a channel the call does nothing.
void CMCCtrlElevator48::Raise()
{
    if (channel) channel->ElevatorCommand(kRaise, static_cast<std::uint8_t>(index));
}

void CMCCtrlElevator48::Lower()
{
    if (channel) channel->ElevatorCommand(kLower, static_cast<std::uint8_t>(index));
}

void CMCCtrlElevator48::Stop()
{
    if (channel) channel->ElevatorCommand(kStop, static_cast<std::uint8_t>(index));
}

void CMCCtrlElevator48::Draw(QPainter& painter)
{
    painter.save();
    const int x = position.x();
    const int y = position.y();
    const int left = x + 17;
    const int right = x + 56;
    const int centre = x + 39;
    const QColor light = painter.background().color();
    // Rectangles as (left, top, right, bottom), right and bottom excluded.
    const auto part = [&](std::initializer_list<QRect> rects, std::initializer_list<int> darkStates) {
        // Parts that are not dark in the current state are painted in the background colour, which
        // wipes the dewar from its former place.
        bool dark = false;
        for (int s : darkStates) dark = dark || s == state;
        for (const QRect& r : rects) painter.fillRect(r, dark ? QColor(Qt::black) : light);
    };
    // A QRect built from two points includes both, hence the minus 1: box(17, 2, 23, 24) fills x
    // 17 to 22 and y 2 to 23.
    const auto box = [](int l, int t, int r, int b) { return QRect(QPoint(l, t), QPoint(r - 1, b - 1)); };
    // The dark parts form a U 44 pixels high: y + 2 to y + 46 when up (2), y + 24 to y + 68 for
    // states 1, 3 and 4, and y + 46 to y + 90 when down (0). The rail pieces in the middle are
    // shared by neighbouring places, so their state lists overlap.
    part({box(left, y + 2, left + 6, y + 24), box(right, y + 2, x + 62, y + 24)}, {2});
    part({box(left + 6, y + 40, right, y + 46)}, {2});
    part({box(left, y + 24, left + 6, y + 46), box(right, y + 24, x + 62, y + 46)}, {1, 2, 3, 4});
    part({box(left + 6, y + 62, right, y + 68)}, {1, 3, 4});
    part({box(left, y + 46, left + 6, y + 68), box(right, y + 46, x + 62, y + 68)}, {0, 1, 3, 4});
    part({box(left + 6, y + 84, right, y + 90), box(right, y + 68, x + 62, y + 90), box(left, y + 68, left + 6, y + 90)},
         {0});
    painter.setRenderHint(QPainter::Antialiasing, false);
    const auto arrow = [&](const QPolygon& triangle, bool dark) {
        painter.setPen(dark ? QColor(Qt::black) : light);
        painter.setBrush(dark ? QColor(Qt::black) : light);
        painter.drawPolygon(triangle);
    };
    arrow(QPolygon({QPoint(centre - 4, y + 58), QPoint(centre + 4, y + 58), QPoint(centre, y + 54)}), state == kMovingUp);
    arrow(QPolygon({QPoint(centre - 4, y + 54), QPoint(centre + 4, y + 54), QPoint(centre, y + 58)}),
          state == kMovingDown);
    // Without the highlight the same outline is drawn in the background colour, which removes an
    // earlier grey one.
    painter.setPen(highlighted ? QColor(0x7F, 0x7F, 0x7F) : light);
    painter.setBrush(Qt::NoBrush);
    const QPoint outline[] = {{left - 2, y},      {left - 2, y + 92}, {x + 64, y + 92}, {x + 64, y},
                              {x + 54, y},        {x + 54, y + 38},   {left + 8, y + 38}, {left + 8, y},
                              {left - 2, y}};
    painter.drawPolyline(outline, 9);
    painter.restore();
}

CMCControl* CMCCtrlElevator48::Clone(QPoint where, char parameter)
{
    auto* clone = new CMCCtrlElevator48(channel, 'E');
    PlaceClone(clone, where, parameter);
    clone->SetSize(QSize(kWidth, kHeight));
    return clone;
}
