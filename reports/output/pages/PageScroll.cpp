/*
 * Computes a scroll range from content and client extents, then turns scroll requests into
 * positions within it. The range is widened to hold the current position, so a shrinking content
 * does not move the page by itself. ScrollTarget clamps what it returns.
 */
#include "reports/output/pages/PageScroll.h"

#include <algorithm>

SScrollInfo ComputeScrollInfo(std::int32_t position, std::int32_t page, std::int32_t low, std::int32_t high)
{
    SScrollInfo info;
    info.page = page;
    info.position = position;
    info.maximum = low + page < high - 1 ? high - 1 : low;
    info.minimum = std::min(position, low);
    if (info.maximum - page < position)
        info.maximum = position + page;
    // Content 0 to 80 in a page of 100 at position 0 ends here, with 100 reset to 0.
    if (info.maximum == info.minimum + page)
        info.maximum = info.minimum;
    return info;
}

std::int32_t ScrollTarget(const SScrollInfo& info, std::int32_t code, std::int32_t track)
{
    std::int32_t pos = info.position;
    switch (code) {
    case kScrollLineUp: pos -= info.page / 8; break;
    case kScrollLineDown: pos += info.page / 8; break;
    case kScrollPageUp: pos -= info.page; break;
    case kScrollPageDown: pos += info.page; break;
    case kScrollThumbPosition:
    case kScrollThumbTrack: pos = track; break;
    case kScrollTop: pos = info.minimum; break;
    case kScrollBottom: pos = info.maximum - info.page; break;
    default: break;
    }
    return info.Clamp(pos);
}
