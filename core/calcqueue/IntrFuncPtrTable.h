#pragma once
// The slots of a calculation queue's ring: step pointers, null for an empty slot.
// Only the element list is used, never the stored form.

#include "core/data/DynamicTable.h"

class CInteruptFunc;

using QueueEntry = CInteruptFunc*;

class CIntrFuncPtrTable : public TDynamicTable<QueueEntry, 0> {
public:
    CIntrFuncPtrTable() : TDynamicTable<QueueEntry, 0>(nullptr) {}
};
