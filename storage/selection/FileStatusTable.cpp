/*
 * Keeps the list of file statuses and answers text, filter and visibility questions from it.
 * Lookups go through GetFileStatusTable, which loads the built-in list whenever the current one is
 * empty, so installing an empty list brings the built-in one back.
 */
#include "storage/selection/FileStatusTable.h"

namespace {

std::vector<SFileStatusEntry>& StatusList()
{
    static std::vector<SFileStatusEntry> list;
    return list;
}

void LoadBuiltInList()
{
    static const SFileStatusEntry kBuiltIn[] = {
        {1505, 0, {}}, {1506, 1, {}},  {1514, 16, {}}, {1507, 2, {}},
        {1508, 4, {}}, {1510, 32, {}}, {1511, 64, {}}, {1509, 8, {}},
    };
    SetFileStatusTable(kBuiltIn);
}

}  // namespace

void SetFileStatusTable(std::span<const SFileStatusEntry> entries)
{
    std::vector<SFileStatusEntry> list;
    for (const SFileStatusEntry& entry : entries) {
        if (entry.value == -1)
            break;
        list.push_back({entry.textId, entry.value, CStr(static_cast<unsigned int>(entry.textId))});
    }
    // The new list is complete before it replaces the old one, whose entries and texts must not be
    // referenced afterwards.
    StatusList() = std::move(list);
}

const std::vector<SFileStatusEntry>& GetFileStatusTable()
{
    if (StatusList().empty())
        LoadBuiltInList();
    return StatusList();
}

const CStr& GetFileStatusText(std::int32_t value)
{
    static const CStr empty;
    for (const SFileStatusEntry& entry : GetFileStatusTable()) {
        if (entry.value == value)
            return entry.text;
    }
    return empty;
}

std::int32_t MapStatusValue(std::int32_t value)
{
    switch (value) {
    case 256: return 16;
    case 512: return 32;
    default: return value;
    }
}

bool IsStatusInFilter(std::int32_t status, std::uint32_t filter)
{
    // Status 512 maps to 32, so it passes filter 48 (32 + 16) but not filter 16.
    return filter == 0 || (static_cast<std::uint32_t>(MapStatusValue(status)) & filter) != 0;
}

bool IsHiddenStatus(std::int32_t status)
{
    constexpr std::uint32_t kHiddenMark = 0x80;
    const std::int32_t mapped = MapStatusValue(status);
    if ((static_cast<std::uint32_t>(mapped) & kHiddenMark) == 0)
        return false;
    // The whole mapped value must match: an entry for 128 makes status 128 visible, while 129
    // stays hidden without an entry of its own.
    for (const SFileStatusEntry& entry : GetFileStatusTable())
        if (entry.value == mapped)
            return false;
    return true;
}
