/*
 * Condenses the left-out cells of a paste into one message, giving the smallest span of columns
 * and of lines that covers them, and their number.
 */
#include "ui/fields/grid/PasteLeftOut.h"

#include <algorithm>

#include "core/text/Format.h"

namespace {

constexpr unsigned int kPasteLeftOut = 39737;  // columns, lines, count
constexpr unsigned int kPasteColumn = 39738;
constexpr unsigned int kPasteColumns = 39739;
constexpr unsigned int kPasteLine = 39746;
constexpr unsigned int kPasteLines = 39747;

// A span of the paste's columns or lines, counted from 1 as a user counts them.
CStr PasteSpan(int first, int last, unsigned int one, unsigned int several)
{
    // Positions are held from 0, so 1 is added: 1 and 2 read as 2 to 3.
    return first == last ? CStr(LoadFormat(one) % (first + 1)) : CStr(LoadFormat(several) % (first + 1) % (last + 1));
}

}  // namespace

CStr PasteLeftOutText(const std::vector<const SPastedCell*>& left)
{
    if (left.empty())
        return CStr();
    // The first cell seeds both ends of each span, which is why an empty list has to return
    // earlier.
    int firstPart = left.front()->part;
    int lastPart = firstPart;
    int firstLine = left.front()->line;
    int lastLine = firstLine;
    for (const SPastedCell* cell : left) {
        firstPart = std::min(firstPart, cell->part);
        lastPart = std::max(lastPart, cell->part);
        firstLine = std::min(firstLine, cell->line);
        lastLine = std::max(lastLine, cell->line);
    }
    // The spans form a rectangle that may hold more than was left out; the count gives the true
    // number.
    return CStr(LoadFormat(kPasteLeftOut) % PasteSpan(firstPart, lastPart, kPasteColumn, kPasteColumns).ToWide() %
                PasteSpan(firstLine, lastLine, kPasteLine, kPasteLines).ToWide() % left.size());
}
