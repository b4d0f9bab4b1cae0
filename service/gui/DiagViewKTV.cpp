/*
 * Works out the panel's preferred size from the dialog font, once per run.
 */
#include "service/gui/DiagViewKTV.h"

#include <algorithm>

#include "ui/frames/DialogFonts.h"

CDiagViewKTV::CDiagViewKTV(std::shared_ptr<CDiagData> data, CVXViewFrame* frame, const QRect& rect)
    : CDiagViewBase(std::move(data), frame, rect, kBackground)
{
}

int CDiagViewKTV::GetPreferredWidth()
{
    static const int width = 64 * GetDialogTextMetrics().averageCharWidth;
    return width;
}

int CDiagViewKTV::GetPreferredHeight()
{
    static const int height = [] {
        const SDialogTextMetrics& font = GetDialogTextMetrics();
        // Only positive leading counts: height 16 with leading 3 gives 9 * 19 = 171, with leading
        // -1 it gives 144.
        return 9 * (font.height + std::max(font.externalLeading, 0));
    }();
    return height;
}
