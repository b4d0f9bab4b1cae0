/*
 * Sizes the panel from the dialog font and lets a mouse click give it the focus; the rest comes
 * from CDiagViewBase.
 */
#include "service/gui/DiagView4810.h"

#include <algorithm>

#include "ui/frames/DialogFonts.h"

CDiagView4810::CDiagView4810(std::shared_ptr<CDiagData> data, CVXViewFrame* frame, const QRect& rect)
    : CDiagViewBase(std::move(data), frame, rect, kBackground)
{
    setFocusPolicy(Qt::ClickFocus);
}

int CDiagView4810::GetPreferredWidth()
{
    // The cast drops the fraction: at an average width of 7, 792.4 becomes 792. Later font changes
    // have no effect.
    static const int width = static_cast<int>(113.2 * GetDialogTextMetrics().averageCharWidth);
    return width;
}

int CDiagView4810::GetPreferredHeight()
{
    static const int height = [] {
        const SDialogTextMetrics& font = GetDialogTextMetrics();
        return 18 * (font.height + std::max(font.externalLeading, 0));
    }();
    return height;
}

QWidget* CDiagView4810::GetViewWindow() const { return const_cast<CDiagView4810*>(this); }
