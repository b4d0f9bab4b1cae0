#include "operation/manual/gui/SchematicPictures.h"

#include <QBitmap>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <functional>

namespace {

// Pipes are two pixels wide: vertical ones at x 7-8 of their 16-pixel column pair,
// horizontal ones at y 3-4 of their row (a valve or port carries them at its centre).
void HPipe(QPainter& p, int x0, int x1, int y = 3) { p.fillRect(x0, y, x1 - x0, 2, Qt::black); }
void VPipe(QPainter& p, int y0, int y1, int x = 7) { p.fillRect(x, y0, 2, y1 - y0, Qt::black); }

struct SStrip {
    int width;   // of one frame
    int height;  // of one row
    int frames;  // state frames
    bool mask;
    bool focusRow;
    // Draws state frame `frame` (the mask frame is frames) into a painter at its origin.
    std::function<void(QPainter&, int frame)> draw;
};

QImage Render(const SStrip& strip)
{
    const int columns = strip.frames + (strip.mask ? 1 : 0);
    const int rows = strip.focusRow ? 2 : 1;
    QImage image(strip.width * columns, strip.height * rows, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            p.save();
            p.translate(column * strip.width, row * strip.height);
            p.setClipRect(0, 0, strip.width, strip.height);
            strip.draw(p, column);
            // The focused row: a dotted frame round the picture.
            if (row == 1 && column < strip.frames) {
                p.setPen(QPen(Qt::black, 1, Qt::DotLine));
                p.setBrush(Qt::NoBrush);
                p.drawRect(0, 0, strip.width - 1, strip.height - 1);
            }
            p.restore();
        }
    return image;
}

// A round valve body in the 16-pixel circle at (8, 4); closed valves show a bar across
// the flow, open ones the flow line through.
void ValveBody(QPainter& p, int frame, int maskFrame, bool vertical)
{
    const QRect body(8, 4, 16, 16);
    p.setRenderHint(QPainter::Antialiasing);
    if (frame == maskFrame) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(body);
        return;
    }
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(body.adjusted(1, 1, -1, -1));
    p.setRenderHint(QPainter::Antialiasing, false);
    if (vertical) {
        VPipe(p, 0, 5, 15);
        VPipe(p, 19, 24, 15);
        if (frame == 1) VPipe(p, 5, 19, 15);
        else p.fillRect(10, 11, 12, 2, Qt::black);
    } else {
        HPipe(p, 0, 9, 11);
        HPipe(p, 23, 32, 11);
        if (frame == 1) HPipe(p, 9, 23, 11);
        else p.fillRect(15, 6, 2, 12, Qt::black);
    }
}

void ServoBody(QPainter& p, int frame, int type)
{
    const bool mask = frame == 3;
    if (mask) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRect(8, 8, 16, 16);
        p.drawRect(4, 0, 24, 7);
        return;
    }
    VPipe(p, 24, 32, 15);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(9, 9, 14, 14);
    // The actuator on top, marked by the picture type.
    p.drawRect(5, 1, 22, 5);
    if (type > 0) p.fillRect(13 + 2 * (type - 1), 2, 3, 4, Qt::black);
    if (frame == 0) {
        p.fillRect(11, 15, 10, 2, Qt::black);
        return;
    }
    // Regulating: an arrow into the manifold (dosing) or out of it (evacuating).
    VPipe(p, 11, 21, 15);
    const QPolygon down({QPoint(11, 16), QPoint(21, 16), QPoint(16, 21)});
    const QPolygon up({QPoint(11, 16), QPoint(21, 16), QPoint(16, 11)});
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(frame == 1 ? down : up);
}

void ElevatorPicture(QPainter& p, int frame)
{
    if (frame == 5) {
        p.fillRect(4, 2, 24, 28, Qt::black);
        return;
    }
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(6, 3, 6, 29);
    p.drawLine(26, 3, 26, 29);
    const int barY[] = {26, 16, 5, 16, 16};
    p.fillRect(6, barY[frame], 20, 3, Qt::black);
    if (frame >= 3) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawPolygon(frame == 3 ? QPolygon({QPoint(12, 12), QPoint(20, 12), QPoint(16, 7)})
                                 : QPolygon({QPoint(12, 21), QPoint(20, 21), QPoint(16, 26)}));
    }
}

void HeaterPicture(QPainter& p, int frame)
{
    // A heating mantle round the port's tube: a U-shaped jacket, with its coil when on.
    QPainterPath jacket;
    jacket.moveTo(6, 2);
    jacket.lineTo(6, 26);
    jacket.lineTo(42, 26);
    jacket.lineTo(42, 2);
    jacket.lineTo(32, 2);
    jacket.lineTo(32, 18);
    jacket.lineTo(16, 18);
    jacket.lineTo(16, 2);
    jacket.closeSubpath();
    if (frame == 2) {
        p.fillPath(jacket, Qt::black);
        return;
    }
    p.setPen(QPen(Qt::black, 2));
    p.drawPath(jacket);
    VPipe(p, 0, 18, 23);
    if (frame == 1) {
        p.setPen(QPen(Qt::black, 1));
        for (int x = 9; x < 40; x += 4) p.drawLine(x, 20, x + 2, 24);
    }
}

SStrip Tile(int width, int frames, std::function<void(QPainter&, int)> draw, bool mask = false, int height = 8)
{
    return SStrip{width, height, frames, mask, false, std::move(draw)};
}

bool StripFor(unsigned int id, SStrip& strip)
{
    switch (id) {
    case 1020:  // elbows down: from the right (r) or the left (l)
        strip = Tile(16, 2, [](QPainter& p, int f) {
            HPipe(p, f == 0 ? 7 : 0, f == 0 ? 16 : 9);
            VPipe(p, 3, 8);
        });
        return true;
    case 1021:  // elbows up
        strip = Tile(16, 2, [](QPainter& p, int f) {
            HPipe(p, f == 0 ? 7 : 0, f == 0 ? 16 : 9);
            VPipe(p, 0, 5);
        });
        return true;
    case 1023: strip = Tile(8, 1, [](QPainter& p, int) { p.fillRect(2, 2, 4, 4, Qt::black); }); return true;
    case 1030: strip = Tile(16, 1, [](QPainter& p, int) { VPipe(p, 0, 8); }); return true;
    case 1031: strip = Tile(8, 1, [](QPainter& p, int) { p.drawLine(0, 7, 7, 0); }); return true;
    case 1032: strip = Tile(8, 1, [](QPainter& p, int) { HPipe(p, 0, 8); }); return true;
    case 1033:  // a transducer's connection: a pipe with its fitting
        strip = Tile(16, 1, [](QPainter& p, int) {
            HPipe(p, 0, 16);
            p.fillRect(2, 1, 2, 6, Qt::black);
        });
        return true;
    case 1034: strip = Tile(32, 1, [](QPainter& p, int) { HPipe(p, 0, 32); }); return true;
    case 1035: strip = Tile(8, 1, [](QPainter& p, int) { HPipe(p, 0, 8, 6); }); return true;
    case 1036:  // tees: branch right, left, up, down
        strip = Tile(16, 4, [](QPainter& p, int f) {
            if (f < 2) {
                VPipe(p, 0, 8);
                HPipe(p, f == 0 ? 7 : 0, f == 0 ? 16 : 9);
            } else {
                HPipe(p, 0, 16);
                VPipe(p, f == 2 ? 0 : 3, f == 2 ? 5 : 8);
            }
        });
        return true;
    case 1037:
        strip = Tile(16, 1, [](QPainter& p, int) {
            HPipe(p, 0, 16);
            VPipe(p, 0, 8);
        });
        return true;
    case 1040:  // a sample port's fitting
        strip = Tile(32, 1, [](QPainter& p, int f) {
            if (f == 1) {
                p.fillRect(6, 0, 20, 14, Qt::black);
                return;
            }
            VPipe(p, 0, 4, 15);
            p.setPen(QPen(Qt::black, 2));
            p.drawRect(7, 4, 18, 9);
        }, true, 16);
        return true;
    case 1041:  // a sample tube with its bulb
        strip = Tile(16, 1, [](QPainter& p, int f) {
            QPainterPath tube;
            tube.addRect(5, 0, 6, 56);
            tube.addEllipse(2, 50, 12, 14);
            tube.setFillRule(Qt::WindingFill);
            if (f == 1) {
                p.fillPath(tube.simplified(), Qt::black);
                return;
            }
            p.setPen(QPen(Qt::black, 1));
            p.drawPath(tube.simplified());
        }, true, 72);
        return true;
    case 1044:
    case 1045: {
        const bool vertical = id == 1044;
        strip = SStrip{32, 24, 2, true, true, [vertical](QPainter& p, int f) { ValveBody(p, f, 2, vertical); }};
        return true;
    }
    case 1047: strip = SStrip{32, 32, 5, true, true, ElevatorPicture}; return true;
    case 1050:
        strip = Tile(8, 1, [](QPainter& p, int) {
            p.drawLine(1, 0, 4, 4);
            p.drawLine(7, 0, 4, 4);
            p.drawLine(4, 4, 4, 8);
        });
        return true;
    case 1052:
    case 1057:  // a flexible line: a dashed pipe
        strip = Tile(16, 1, [](QPainter& p, int) { VPipe(p, 0, 5); });
        return true;
    case 1054: strip = Tile(8, 1, [](QPainter& p, int) { p.fillRect(3, 3, 2, 2, Qt::black); }); return true;
    case 1055:
        strip = Tile(8, 1, [](QPainter& p, int) {
            p.drawLine(1, 1, 6, 6);
            p.drawLine(6, 1, 1, 6);
            p.drawLine(4, 0, 4, 7);
        });
        return true;
    case 1056:
        strip = Tile(8, 1, [](QPainter& p, int) {
            p.drawLine(2, 0, 2, 7);
            p.drawLine(2, 0, 5, 0);
            p.drawLine(2, 7, 5, 7);
        });
        return true;
    case 1068:
    case 1069:
    case 1070:
    case 1071: {
        const int type = static_cast<int>(id) - 1068;
        strip = SStrip{32, 32, 3, true, true, [type](QPainter& p, int f) { ServoBody(p, f, type); }};
        return true;
    }
    case 2028: strip = SStrip{48, 32, 2, true, true, HeaterPicture}; return true;
    default: return false;
    }
}

// A 32 x 32 cursor from a drawing: black lines with a white rim.
QCursor MakeCursor(const std::function<void(QPainter&)>& draw, int hotX, int hotY)
{
    QImage shape(32, 32, QImage::Format_ARGB32_Premultiplied);
    shape.fill(Qt::transparent);
    {
        QPainter p(&shape);
        draw(p);
    }
    QBitmap bitmap(32, 32);
    QBitmap mask(32, 32);
    bitmap.fill(Qt::color0);
    mask.fill(Qt::color0);
    QPainter b(&bitmap);
    QPainter m(&mask);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            if (qAlpha(shape.pixel(x, y)) == 0) continue;
            // The rim round the lines is white, so the cursor shows on any ground.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    m.setPen(Qt::color1);
                    m.drawPoint(x + dx, y + dy);
                }
            b.setPen(Qt::color1);
            b.drawPoint(x, y);
        }
    b.end();
    m.end();
    return QCursor(bitmap, mask, hotX, hotY);
}

}  // namespace

QImage LoadSchematicPicture(unsigned int pictureId)
{
    SStrip strip;
    if (!StripFor(pictureId, strip)) return QImage();
    return Render(strip);
}

QCursor LoadSchematicCursor(unsigned int cursorId)
{
    switch (cursorId) {
    case 1046:  // valves: a hand on a valve wheel
        return MakeCursor([](QPainter& p) {
            p.setPen(QPen(Qt::black, 2));
            p.drawEllipse(8, 8, 14, 14);
            p.drawLine(15, 4, 15, 26);
            p.drawLine(4, 15, 26, 15);
        }, 15, 15);
    case 1048:  // elevators: up and down
        return MakeCursor([](QPainter& p) {
            p.setPen(QPen(Qt::black, 2));
            p.drawLine(15, 4, 15, 26);
            p.setBrush(Qt::black);
            p.drawPolygon(QPolygon({QPoint(10, 9), QPoint(20, 9), QPoint(15, 3)}));
            p.drawPolygon(QPolygon({QPoint(10, 21), QPoint(20, 21), QPoint(15, 27)}));
        }, 15, 15);
    case 4067:  // heaters: a thermometer, bulb at the bottom
        return MakeCursor([](QPainter& p) {
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(13, 2, 4, 20);
            p.setBrush(Qt::black);
            p.drawEllipse(10, 21, 10, 9);
            p.fillRect(14, 12, 3, 10, Qt::black);
        }, 15, 15);
    default: return QCursor(Qt::ArrowCursor);
    }
}
