/*
 * Copies a rectangle of a window, or of the whole screen, into a vector of 0 to 255 colours. Read
 * opens a connection for the one call, checks that the window is viewable, cuts the rectangle to
 * it, fetches the image and turns each pixel into an Rgb through Channel. Meanwhile NoteRefusal is
 * the error handler of the whole process and g_refused carries its result, so two calls must not
 * overlap on different threads.
 */
#include "tests/acceptance/support/ScreenPixels.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <memory>

namespace acceptance {
namespace {

// A window that goes between two looks makes X answer with an error, which Xlib's own handler
// would end the test executable for: a read notes it and gives nothing instead.
bool g_refused = false;
int NoteRefusal(Display*, XErrorEvent*)
{
    g_refused = true;
    return 0;
}

// The channel a visual's mask selects, scaled to 0..255.
int Channel(unsigned long pixel, unsigned long mask)
{
    // Without a set bit the loop below would find no place to stop.
    if (mask == 0)
        return 0;
    // For mask 0xF800 the shift is 11 and the maximum 31, so a channel value of 16 gives 16 * 255
    // / 31 = 131, rounded down.
    int shift = 0;
    while (((mask >> shift) & 1UL) == 0)
        ++shift;
    const unsigned long maximum = mask >> shift;
    return static_cast<int>(((pixel & mask) >> shift) * 255UL / maximum);
}

}  // namespace

std::optional<ScreenPixels> ScreenPixels::Read(const std::string& display, unsigned long window, int x, int y,
                                               int width, int height)
{
    const std::unique_ptr<Display, int (*)(Display*)> connection(XOpenDisplay(display.c_str()), XCloseDisplay);
    if (!connection)
        return std::nullopt;
    Display* const x11 = connection.get();
    XErrorHandler const previous = XSetErrorHandler(NoteRefusal);
    // Cleared for each call, or an earlier refusal would make this one give nothing.
    g_refused = false;
    const Window drawable = window != 0 ? window : DefaultRootWindow(x11);
    std::optional<ScreenPixels> read;
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(x11, drawable, &attributes) && !g_refused && attributes.map_state == IsViewable) {
        // X reads only inside the window: cut the rectangle to it.
        const int left = std::max(x, 0), top = std::max(y, 0);
        // With x = -5 and width 20, left is 0 and right is 15: the result is then narrower than
        // asked for.
        const int right = std::min(x + width, attributes.width), bottom = std::min(y + height, attributes.height);
        if (right > left && bottom > top) {
            XImage* const image = XGetImage(x11, drawable, left, top, static_cast<unsigned>(right - left),
                                            static_cast<unsigned>(bottom - top), AllPlanes, ZPixmap);
            XSync(x11, False);
            if (image && !g_refused) {
                ScreenPixels pixels;
                pixels.m_width = right - left;
                pixels.m_height = bottom - top;
                pixels.m_pixels.reserve(static_cast<std::size_t>(pixels.m_width) * pixels.m_height);
                // Row by row, because At looks for a pixel at y * width + x.
                for (int row = 0; row < pixels.m_height; ++row)
                    for (int column = 0; column < pixels.m_width; ++column) {
                        const unsigned long pixel = XGetPixel(image, column, row);
                        pixels.m_pixels.push_back({Channel(pixel, image->red_mask), Channel(pixel, image->green_mask),
                                                   Channel(pixel, image->blue_mask)});
                    }
                read = std::move(pixels);
            }
            if (image)
                XDestroyImage(image);
        }
    }
    // X reports errors late: this collects them while NoteRefusal is still in place.
    XSync(x11, False);
    XSetErrorHandler(previous);
    return read;
}

}  // namespace acceptance
