#pragma once
// CMCCtrlBorderText: a schematic box that shows one text (a reading, an inlet's name, a
// title) inside an optional border. It has no picture, takes no focus and carries an
// index from its parameter character, by which the view finds it.

#include <QPoint>
#include <QSize>
#include <cstdint>

#include "core/text/Str.h"
#include "operation/manual/gui/MCCtrlBitmap.h"

class CMCCtrlBorderText : public CMCCtrlBitmap {
public:
    // Text flags as the text-drawing call takes them.
    static constexpr std::int16_t kCentre = 1;
    static constexpr std::int16_t kRight = 2;
    static constexpr std::int16_t kVerticalCentre = 4;
    static constexpr std::int16_t kWordWrap = 16;
    static constexpr std::int16_t kSingleLine = 32;

    CMCCtrlBorderText(QSize size, QPoint inset, std::int16_t borderWidth, std::int16_t alignFlags, char character,
                      std::int16_t formatFlags);

    // Assigns a text that differs from the current one; answers whether it changed.
    bool SetText(const CStr& value);
    const CStr& GetText() const { return text; }

    void Draw(QPainter& painter) override;
    void DrawHidden(QPainter& painter) override;
    CMCControl* Clone(QPoint position, char parameter) override;

    // Qt alignment and text flags for the box's text-drawing flags.
    static int ToQtFlags(int flags);

private:
    QPoint inset;
    std::int16_t borderWidth;
    std::int16_t alignFlags;
    std::int16_t formatFlags;
    CStr text;
};
