#pragma once
// A rectangle of what the screen shows, read over an X connection of the test's own
// (XGetImage). A look costs well under a millisecond of a core, where ImageMagick's import,
// which reads the whole window and writes every pixel out as text, took about a fifth of a
// second; the scenarios look again and again while they wait, several side by side on two
// cores.
#include <optional>
#include <string>
#include <vector>

namespace acceptance {

struct Rgb {
    int red = 0, green = 0, blue = 0;  // 0 to 255
};

class ScreenPixels {
public:
    // The rectangle (x, y from the top left of the window's content; window 0 is the whole
    // screen) on the display, cut to the window; nothing when the window is gone, unmapped or
    // wholly outside the rectangle, or X refuses the read.
    static std::optional<ScreenPixels> Read(const std::string& display, unsigned long window, int x, int y,
                                            int width, int height);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // x, y from the rectangle's top left.
    Rgb At(int x, int y) const { return m_pixels[static_cast<std::size_t>(y) * m_width + x]; }

private:
    int m_width = 0, m_height = 0;
    std::vector<Rgb> m_pixels;
};

}  // namespace acceptance
