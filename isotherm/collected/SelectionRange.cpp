/*
 * Turns the selected rows of a branch into a lower and an upper bound, then marks the unselected
 * rows between them. Only the first and last selected rows set the bounds; gaps between them
 * become exclusions.
 */
#include "isotherm/collected/SelectionRange.h"

#include <algorithm>
#include <limits>

SSelectionRange RangeOfSelection(const std::vector<double>& values, const std::vector<bool>& selected,
                                 bool ascending, double defaultTop)
{
    const std::size_t count = std::min(values.size(), selected.size());
    SSelectionRange range;
    range.excluded.assign(count, false);
    const auto first = std::find(selected.begin(), selected.begin() + static_cast<std::ptrdiff_t>(count), true);
    if (first == selected.begin() + static_cast<std::ptrdiff_t>(count)) {
        range.lower = range.upper = defaultTop;
        return range;
    }
    const auto firstIndex = static_cast<std::size_t>(first - selected.begin());
    std::size_t lastIndex = count - 1;
    // Stops at firstIndex at the latest, so the index cannot run below 0.
    while (!selected[lastIndex])
        --lastIndex;

    // Ascending values 0.1, 0.2, 0.3, 0.4 with the middle two selected give 0.15 and 0.35.
    const double startBound = firstIndex > 0 ? (values[firstIndex - 1] + values[firstIndex]) / 2.0
                                             : (ascending ? 0.0 : defaultTop);
    const double endBound = lastIndex + 1 < count ? (values[lastIndex] + values[lastIndex + 1]) / 2.0
                                                  : (ascending ? defaultTop : 0.0);
    range.upper = std::max(startBound, endBound);
    range.lower = std::max(std::min(startBound, endBound), 0.0);
    if (range.lower == std::numeric_limits<double>::max() || range.upper < 0.0) {
        range.lower = range.upper = defaultTop;
        return range;
    }
    // Both comparisons are strict: a row exactly on a bound is not marked.
    for (std::size_t index = 0; index < count; ++index)
        range.excluded[index] = !selected[index] && values[index] > range.lower && values[index] < range.upper;
    return range;
}
