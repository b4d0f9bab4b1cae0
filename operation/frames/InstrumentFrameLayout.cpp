/*
 * Stacks the header down from the top edge and the other parts up from the bottom, leaving the
 * client view the gap between them.
 */
#include "operation/frames/InstrumentFrameLayout.h"

namespace {

// The header's extra height below its two lines.
constexpr int kHeaderExtra = 10;

} // namespace

SInstrumentFrameLayout LayOutInstrumentFrame(const SInstrumentFrameParts& parts)
{
    SInstrumentFrameLayout layout;
    const int cx = parts.width;
    const int cy = parts.height;
    const int lines = parts.lineHeight;
    layout.view = {0, 0, cx, 0};

    layout.header = {0, 0, cx, lines + kHeaderExtra};
    layout.view.top = lines + kHeaderExtra;

    int bottom = cy;
    if (parts.statusViewHeight >= 0) {
        bottom = cy - parts.statusViewHeight;
        layout.statusView = {0, bottom, cx, cy};
    }

    if (parts.hasButtonBar) {
        layout.buttonBar = {0, bottom - lines, cx, bottom};
        const int barTop = layout.buttonBar.top - parts.statusBarHeight;
        layout.statusBar = {0, barTop, cx, layout.buttonBar.top};
        layout.view.bottom = barTop;
    }
    return layout;
}
