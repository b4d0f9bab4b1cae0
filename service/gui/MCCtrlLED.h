#pragma once
// CMCCtrlLED: one segment of the outgas-rate card's LED bar: a small image chosen by its
// bitmap id (2030/2031 lit and dark of the first three segments, 2033/2032 of the fourth,
// 2035/2034 of the fifth), known by a one-letter key. A prototype places clones of itself.

#include <QPoint>
#include <QSize>
#include <cstdint>
#include <memory>

class QPainter;

class CMCCtrlLED {
public:
    CMCCtrlLED(std::uint16_t bitmapId, char key);

    // A new LED with the same image and key, placed at the point and sized by its image.
    std::unique_ptr<CMCCtrlLED> Clone(QPoint point) const;
    void SetBitmap(std::uint16_t bitmapId) { m_bitmapId = bitmapId; }
    std::uint16_t GetBitmap() const { return m_bitmapId; }
    char GetKey() const { return m_key; }
    QPoint GetPosition() const { return m_position; }
    QSize GetSize() const { return m_size; }
    void Draw(QPainter& painter) const;

    // The images' size.
    static QSize BitmapSize();

private:
    std::uint16_t m_bitmapId;
    char m_key;
    QPoint m_position;
    QSize m_size;
};
