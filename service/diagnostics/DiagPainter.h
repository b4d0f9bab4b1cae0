#pragma once
// What a diagnostic card needs of the window that shows it: a drawing surface with the
// panel's fonts and LED images (the panel's device context), and the window over which a
// card tracks its menu. The panels implement both; the items stay free of windows.

#include <cstdint>

class CStr;

// A rectangle in the panel's client coordinates, right and bottom exclusive.
struct SDiagRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    bool operator==(const SDiagRect&) const = default;
};

// The fonts of the cards: the dialog font with only height and weight replaced.
enum class EDiagFont { Caption, Value, Secondary, Overdue };

class IDiagPainter {
public:
    // Text flags.
    static constexpr unsigned kCentre = 1;
    static constexpr unsigned kVCentre = 2;
    static constexpr unsigned kWordBreak = 4;
    static constexpr unsigned kSingleLine = 8;

    // A rounded rectangle (corner ellipse 17 x 17) outlined with a 3-pixel pen of the
    // colour (0x00BBGGRR) and filled with it.
    virtual void RoundRect(const SDiagRect& rect, std::uint32_t colour) = 0;
    // Draws the text in the font; answers the width it took.
    virtual int DrawText(const SDiagRect& rect, const CStr& text, EDiagFont font, unsigned flags) = 0;
    // The width the text takes on one line in the font.
    virtual int MeasureWidth(const CStr& text, EDiagFont font) = 0;
    // The height the text takes in the rectangle's width with word wrapping.
    virtual int MeasureHeight(const SDiagRect& rect, const CStr& text, EDiagFont font) = 0;
    // Places LED key ('a' to 'e') at the point, showing the bitmap, and paints it.
    virtual void DrawLed(char key, int x, int y, std::uint16_t bitmapId) = 0;

    virtual ~IDiagPainter() = default;
};

class IDiagMenuWindow {
public:
    // Tracks the card menu (menu 3567, first sub-menu) at the screen point, its reset
    // command greyed unless resetEnabled.
    virtual void TrackCardMenu(int screenX, int screenY, bool resetEnabled) = 0;

    virtual ~IDiagMenuWindow() = default;
};
