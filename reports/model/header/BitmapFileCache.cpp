#include "reports/model/header/BitmapFileCache.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

CBitmapFileCache& CBitmapFileCache::Instance()
{
    static CBitmapFileCache cache;
    return cache;
}

const CBitmapFileCache::Entry* CBitmapFileCache::Lookup(const CStr& path) const
{
    auto found = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& entry) { return entry.path == path; });
    return found == m_entries.end() ? nullptr : &*found;
}

void CBitmapFileCache::Register(const CStr& path)
{
    auto found = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& entry) { return entry.path == path; });
    if (found != m_entries.end()) {
        ++found->count;
        return;
    }
    Entry entry;
    entry.path = path;
    entry.count = 1;
    std::ifstream in(std::filesystem::path(path.ToUtf8()), std::ios::binary);
    if (in) {
        entry.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        entry.parts = FindBitmapParts(entry.bytes);
    }
    m_entries.push_back(std::move(entry));
}

void CBitmapFileCache::Release(const CStr& path)
{
    auto found = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& entry) { return entry.path == path; });
    if (found == m_entries.end() || --found->count > 0)
        return;
    // The last entry takes the freed place.
    if (found != m_entries.end() - 1)
        *found = std::move(m_entries.back());
    m_entries.pop_back();
}

SBitmapParts CBitmapFileCache::Find(const CStr& path) const
{
    const Entry* entry = Lookup(path);
    return entry != nullptr ? entry->parts : SBitmapParts();
}

std::span<const std::uint8_t> CBitmapFileCache::FindFile(const CStr& path) const
{
    const Entry* entry = Lookup(path);
    if (entry == nullptr || entry->parts.info == nullptr)
        return {};
    return entry->bytes;
}

int CBitmapFileCache::CountOf(const CStr& path) const
{
    const Entry* entry = Lookup(path);
    return entry != nullptr ? entry->count : 0;
}
