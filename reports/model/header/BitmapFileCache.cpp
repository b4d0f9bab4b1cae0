/*
 * Keeps one shared copy of each bitmap file in use and hands out pointers into it. Register and
 * Release must be paired, since the counted table drops the bytes with the last user. What the
 * lookups return points into those bytes and must not be used after that last Release.
 */
#include "reports/model/header/BitmapFileCache.h"

#include <filesystem>
#include <fstream>
#include <iterator>

CBitmapFileCache& CBitmapFileCache::Instance()
{
    static CBitmapFileCache cache;
    return cache;
}

void CBitmapFileCache::Register(const CStr& path)
{
    m_files.AddRef(path, [](const CStr& file) {
        File read;
        std::ifstream in(std::filesystem::path(file.ToUtf8()), std::ios::binary);
        if (in) {
            read.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            // The parts point into read.bytes, so they are sought only once the bytes are
            // complete.
            read.parts = FindBitmapParts(read.bytes);
        }
        return read;
    });
}

void CBitmapFileCache::Release(const CStr& path)
{
    m_files.Release(path);
}

SBitmapParts CBitmapFileCache::Find(const CStr& path) const
{
    const File* file = m_files.Find(path);
    return file != nullptr ? file->parts : SBitmapParts();
}

std::span<const std::uint8_t> CBitmapFileCache::FindFile(const CStr& path) const
{
    const File* file = m_files.Find(path);
    if (file == nullptr || file->parts.info == nullptr)
        return {};
    return file->bytes;
}

int CBitmapFileCache::CountOf(const CStr& path) const
{
    return m_files.CountOf(path);
}
