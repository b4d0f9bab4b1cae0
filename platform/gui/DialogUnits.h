#pragma once
// Dialog units, as dialog templates give their rectangles: a horizontal unit is a quarter of
// the dialog font's average character width, a vertical unit an eighth of its height. The
// base units come from the font's metrics as Windows takes them, so templates keep their
// proportions under any font and resolution.

#include <QRect>

#include "resources/ResourceModule.h"

class QFont;

namespace platform {

// Windows' rounding multiply-divide: value * numerator / denominator, rounded half away
// from zero; -1 for a zero denominator.
int MulDiv(int value, int numerator, int denominator);

struct DialogBaseUnits {
    int x = 0;  // average character width in pixels
    int y = 0;  // character height in pixels

    // Base units of a font: x is the rounded average width of "A".."Z" "a".."z", y the height
    // of the character cell from the font's Windows ascent and descent (the height a
    // Windows text metric reports), or Qt's height when the font has no such table.
    static DialogBaseUnits OfFont(const QFont& font);

    int ToPixelsX(int du) const { return MulDiv(du, x, 4); }
    int ToPixelsY(int du) const { return MulDiv(du, y, 8); }
    int ToDialogUnitsX(int px) const { return MulDiv(px, 4, x); }
    int ToDialogUnitsY(int px) const { return MulDiv(px, 8, y); }

    // A rectangle in dialog units to pixels: both corners are converted, so that adjacent
    // rectangles stay adjacent.
    QRect ToPixels(const res::Rect& rect) const;
};

// The font a template asks for, made the way Windows makes it: the face as named (resolved
// through the dialog-font substitutions), an em height of points * dpi / 72 pixels, the weight
// and italic flag. A template without a font gets the program's dialog font, "MS Shell Dlg 2"
// at 8 points.
QFont TemplateFont(const res::DialogFont& font, int dpi = 96);

}  // namespace platform
