/*
 * Turns a signed column number into a three-way comparison of two listing records: its size picks
 * a key from the column list, the key picks the member to compare, and the sign gives the
 * direction. The column list is a single static vector shared by all callers, so SetListingColumns
 * has to run for the shown list before that list is sorted.
 */
#include "storage/gui/selector/FileListSorting.h"

#include <cstdlib>

#include "storage/cache/FileListingRecord.h"

namespace {

// The one shown list (the selection is modal) sets the meaning of its columns.
std::vector<int>& ListingColumns()
{
    static std::vector<int> columns{kColumnName,   kColumnDescription, kColumnModified,
                                    kColumnStatus, kColumnIdentity,    kColumnFurtherText};
    return columns;
}

int Order(const CStr& a, const CStr& b)
{
    return a < b ? -1 : b < a ? 1 : 0;
}

// Compares instead of subtracting, because a difference of two large values might not fit the int
// result.
template <class Number>
int OrderOf(Number a, Number b)
{
    return a < b ? -1 : b < a ? 1 : 0;
}

}  // namespace

void SetListingColumns(const std::vector<int>& columns)
{
    ListingColumns() = columns;
}

int CompareListingValues(const SFileListingRecord& a, const SFileListingRecord& b, int sortParam)
{
    const std::vector<int>& columns = ListingColumns();
    const int column = std::abs(sortParam) - 1;
    // With the default columns 3 and -3 both lead to index 2, the modified time. A number beyond
    // the columns falls back to the name, and so does 0, which gives index -1.
    const int key = column >= 0 && column < static_cast<int>(columns.size()) ? columns[column] : kColumnName;
    int order = 0;
    switch (key) {
    case kColumnDescription:
        order = Order(a.description, b.description);
        break;
    case kColumnModified:
        order = OrderOf(a.lastWriteTime, b.lastWriteTime);
        break;
    case kColumnStatus:
        order = OrderOf(a.status, b.status);
        break;
    case kColumnIdentity:
        order = Order(a.identity, b.identity);
        break;
    case kColumnFurtherText:
        order = Order(a.furtherText, b.furtherText);
        break;
    default:
        order = Order(a.fileName, b.fileName);
        break;
    }
    return sortParam > 0 ? order : -order;
}

int CompareListingRecords(LPARAM item1, LPARAM item2, LPARAM sortParam)
{
    const auto* a = reinterpret_cast<const SFileListingRecord*>(item1);
    const auto* b = reinterpret_cast<const SFileListingRecord*>(item2);
    // A row without a record counts as equal to any other, so nothing is read through a null
    // pointer.
    if (!a || !b)
        return 0;
    return CompareListingValues(*a, *b, static_cast<int>(sortParam));
}
