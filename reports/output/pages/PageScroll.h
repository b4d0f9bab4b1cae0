#pragma once
// The scroll arithmetic of a report page: the ranges over the item windows' union and
// where each scroll request lands.

#include <cstdint>

struct SScrollInfo {
    std::int32_t minimum = 0;
    std::int32_t maximum = 0;
    std::int32_t page = 0;
    std::int32_t position = 0;
    bool operator==(const SScrollInfo&) const = default;
    // The largest position the page can take.
    std::int32_t Last() const { return maximum - page > minimum ? maximum - page : minimum; }
    std::int32_t Clamp(std::int32_t pos) const { return pos < minimum ? minimum : (pos > Last() ? Last() : pos); }
    // The range collapses (no scroll bar) when there is nothing to scroll.
    bool IsCollapsed() const { return maximum == minimum; }
};

// The scroll requests, numbered as the window system numbers them.
enum EScrollCode : std::int32_t {
    kScrollLineUp = 0,
    kScrollLineDown = 1,
    kScrollPageUp = 2,
    kScrollPageDown = 3,
    kScrollThumbPosition = 4,
    kScrollThumbTrack = 5,
    kScrollTop = 6,
    kScrollBottom = 7,
    kScrollEnd = 8,
};

// One direction's range over content from low to high (high exclusive) for a client
// extent of page, keeping the current position.
SScrollInfo ComputeScrollInfo(std::int32_t position, std::int32_t page, std::int32_t low, std::int32_t high);

// Where a request moves the position (clamped): a line is an eighth of the page.
std::int32_t ScrollTarget(const SScrollInfo& info, std::int32_t code, std::int32_t track);
