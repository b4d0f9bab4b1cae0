/*
 * Orders and searches item texts for callers that supply a count and a function reading the text
 * at an index, so no widget type is needed here.
 */
#include "platform/gui/ListTextOrder.h"

namespace platform {

int CompareItemTexts(const QString& a, const QString& b) {
    const int folded = QString::localeAwareCompare(a.toCaseFolded(), b.toCaseFolded());
    return folded;
}

int SortedInsertPosition(int count, const std::function<QString(int)>& textAt, const QString& text) {
    int low = 0;
    int high = count;
    while (low < high) {
        const int middle = (low + high) / 2;
        // Equal texts are passed over: "Banana" into Apple, banana, Cherry sets low to 2, then
        // high to 2, and goes in at 2.
        if (CompareItemTexts(textAt(middle), text) <= 0)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

int FindItemText(int count, const std::function<QString(int)>& textAt, int start, const QString& text, bool exact) {
    if (count <= 0) return -1;
    // With 5 items and start 2 the order is 3, 4, 0, 1, 2, so the start item comes last.
    const int first = start < 0 || start >= count ? 0 : start + 1;
    for (int n = 0; n < count; ++n) {
        const int index = (first + n) % count;
        const QString item = textAt(index);
        const bool match = exact ? item.compare(text, Qt::CaseInsensitive) == 0
                                 : item.startsWith(text, Qt::CaseInsensitive);
        if (match) return index;
    }
    return -1;
}

}  // namespace platform
