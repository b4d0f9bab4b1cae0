#pragma once
// What the gas adsorption status views draw with alike.

#include <QRect>

#include "ui/frames/ColorRef.h"

inline constexpr COLORREF kStatusWhite = RGB(255, 255, 255);

// The rectangle from left, top up to (not including) right, bottom.
inline QRect RectFromEdges(int left, int top, int right, int bottom)
{
    return QRect(left, top, right - left, bottom - top);
}
