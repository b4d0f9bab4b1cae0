#pragma once
// The order of the rows of the file selector's list: two listing records compared by the
// meaning of the list's sort column (name, description, date, status, identity, further
// text), ascending for a positive sort parameter (column + 1), descending otherwise.

#include <vector>

#include "platform/Messages.h"

struct SFileListingRecord;

// What a list column shows; the sort keys.
enum EListingColumn : int {
    kColumnName = 1,
    kColumnDescription = 2,
    kColumnModified = 3,
    kColumnStatus = 4,
    kColumnIdentity = 5,
    kColumnFurtherText = 6,
};

// The keys of the list's columns in column order, as the shown list has them (a list
// without the status column shows the identity third). Until set: name, description,
// modified, status, identity, further text.
void SetListingColumns(const std::vector<int>& columns);

// Negative when the first record sorts first. item1 and item2 are SFileListingRecord
// pointers; sortParam is column + 1 for ascending, -(column + 1) for descending order.
int CompareListingRecords(LPARAM item1, LPARAM item2, LPARAM sortParam);
int CompareListingValues(const SFileListingRecord& a, const SFileListingRecord& b, int sortParam);
