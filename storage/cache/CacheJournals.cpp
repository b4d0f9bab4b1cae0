/*
 * Collects the paths of opened cache databases in a set guarded by a mutex, and on request deletes
 * the zero-length journal files that SQLite's TRUNCATE mode leaves beside them.
 */
#include "storage/cache/CacheJournals.h"

#include <sqlite3.h>

#include <filesystem>
#include <mutex>
#include <set>

namespace {

// A database another process is writing is not waited for long at exit.
constexpr int kBusyTimeoutMs = 200;

std::mutex& NotedMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::set<std::string>& Noted()
{
    static std::set<std::string> paths;
    return paths;
}

void RemoveEmptyJournal(const std::string& databasePath)
{
    namespace fs = std::filesystem;
    const fs::path journal = fs::u8path(databasePath + "-journal");
    std::error_code error;
    if (!fs::is_regular_file(journal, error))
        return;
    sqlite3* handle = nullptr;
    // Never creates a database that has gone meanwhile.
    if (sqlite3_open_v2(databasePath.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(handle, kBusyTimeoutMs);
        // The immediate transaction takes the write lock, so no other connection can be writing
        // through the journal while its size is checked and the file removed.
        if (sqlite3_exec(handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK) {
            if (fs::file_size(journal, error) == 0 && !error)
                fs::remove(journal, error);
            sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
        }
    }
    // Also reached when opening failed, since SQLite may still have allocated a handle.
    sqlite3_close_v2(handle);
}

}  // namespace

void NoteCacheDatabaseOpened(const std::string& databasePath)
{
    std::lock_guard<std::mutex> lock(NotedMutex());
    Noted().insert(databasePath);
}

void RemoveEmptyCacheJournals()
{
    std::set<std::string> paths;
    {
        std::lock_guard<std::mutex> lock(NotedMutex());
        // Swapping empties the shared set, so the slow file work runs without the lock.
        paths.swap(Noted());
    }
    for (const std::string& path : paths)
        RemoveEmptyJournal(path);
}
