/*
 * Draws an LED segment as a coloured rounded rectangle; the bitmap id picks the colour when Draw
 * runs, so SetBitmap shows at the next draw.
 */
#include "service/gui/MCCtrlLED.h"

#include <QColor>
#include <QPainter>

namespace {

// The segment images are drawn here: green for the bar, amber near the limit, red above.
QColor ColourOf(std::uint16_t bitmapId)
{
    switch (bitmapId) {
    case 2030: return QColor(0, 200, 0);
    case 2031: return QColor(0, 70, 0);
    case 2033: return QColor(255, 190, 0);
    case 2032: return QColor(90, 65, 0);
    case 2035: return QColor(230, 0, 0);
    case 2034: return QColor(80, 0, 0);
    // An id outside the six shows as mid grey rather than failing.
    default: return QColor(128, 128, 128);
    }
}

}  // namespace

CMCCtrlLED::CMCCtrlLED(std::uint16_t bitmapId, char key) : m_bitmapId(bitmapId), m_key(key), m_size(BitmapSize()) {}

QSize CMCCtrlLED::BitmapSize() { return QSize(22, 12); }

std::unique_ptr<CMCCtrlLED> CMCCtrlLED::Clone(QPoint point) const
{
    auto clone = std::make_unique<CMCCtrlLED>(m_bitmapId, m_key);
    clone->m_position = point;
    return clone;
}

void CMCCtrlLED::Draw(QPainter& painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor(40, 40, 40), 1));
    painter.setBrush(ColourOf(m_bitmapId));
    // The outline of a QRect lies one pixel beyond it at the right and bottom, so the shrink keeps
    // the drawing within 22 by 12.
    painter.drawRoundedRect(QRect(m_position, m_size).adjusted(0, 0, -1, -1), 3, 3);
    painter.restore();
}
