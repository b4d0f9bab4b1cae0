#pragma once
// The file statuses a selection can filter by (file attribute 3): a process-wide list
// of {text id, status bit, text}. The built-in list is loaded on first use; the
// application may install its own at start-up.

#include <cstdint>
#include <span>
#include <vector>

#include "core/text/Str.h"

struct SFileStatusEntry {
    std::int32_t textId = 0;
    std::int32_t value = 0;  // a status bit; 0 for "any"; -1 ends an array of entries
    CStr text;               // loaded from textId
};

// Replaces the list by the entries up to the first one with value -1 (or the end) and
// loads their texts.
void SetFileStatusTable(std::span<const SFileStatusEntry> entries);
// The list; the built-in one when the list is empty.
const std::vector<SFileStatusEntry>& GetFileStatusTable();
// The text of the first entry with the value; a shared empty text when none has it.
const CStr& GetFileStatusText(std::int32_t value);

// Status values above 255 take their place among the eight status bits before they
// are compared: 256 becomes 16 and 512 becomes 32; every other value stays.
std::int32_t MapStatusValue(std::int32_t value);
// Whether a status passes a status filter: the filter is 0 (all) or shares a bit with
// the mapped status.
bool IsStatusInFilter(std::int32_t status, std::uint32_t filter);
// Whether a list without a status filter leaves the file out: its mapped status carries
// the hidden mark (0x80) and the status table has no entry of that status. A program
// whose table names the status (as "Incomplete") lists such files like any other.
bool IsHiddenStatus(std::int32_t status);
