/*
 * Links a hosted view to its frame while both live, and turns preferred tracking rectangles into
 * window size limits.
 */
#include "ui/frames/VXFrameInterface.h"

#include "ui/frames/VXViewFrame.h"

CVXFrameInterface::CVXFrameInterface(CVXViewFrame* frame) : m_frame(frame) {
    if (m_frame) m_frame->AttachInterface(this);
}

CVXFrameInterface::~CVXFrameInterface() {
    // Null also when the frame went first: its destructor clears this pointer in every attached
    // view.
    if (!m_frame) return;
    m_frame->RemoveView(this);
    m_frame->DetachInterface(this);
}

void CVXFrameInterface::ApplyTrackRects(const QRect& minimum, const QRect& maximum, SMinMaxInfo& info) {
    // Only the size of a rectangle counts: right - left, bottom - top.
    const int minWidth = minimum.right() + 1 - minimum.left();
    const int minHeight = minimum.bottom() + 1 - minimum.top();
    const int maxWidth = maximum.right() + 1 - maximum.left();
    const int maxHeight = maximum.bottom() + 1 - maximum.top();
    // A default QRect has left 0 and right -1, so its width comes out 0 and the caller's limit
    // stays.
    if (minWidth != 0) info.minTrackSize.setWidth(minWidth);
    if (minHeight != 0) info.minTrackSize.setHeight(minHeight);
    if (maxWidth != 0) info.maxTrackSize.setWidth(maxWidth);
    if (maxHeight != 0) info.maxTrackSize.setHeight(maxHeight);
}
