#pragma once
// Shared pieces of the attribute-cache tests: a stand-in for the file manager
// that reads a data file's attribute block (here the whole file is the stored
// block), data files made from attribute lists, and direct looks into the
// SQLite database.

#include <sqlite3.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/files/FileSpec.h"
#include "storage/attributes/FAttrGroup.h"
#include "storage/cache/AttributeCache.h"

namespace cachetest {

namespace fs = std::filesystem;

inline CStr Text(const fs::path& path)
{
    return CStr::FromUtf8(path.string());
}

inline CFileSpec Spec(const fs::path& path)
{
    return CFileSpec(Text(path));
}

// A folder specification as the file manager gives it (its location ends with '/').
inline CFileSpec FolderSpec(const fs::path& folder)
{
    return CFileSpec(Text(folder) + CStr(u"/"));
}

inline CFAttrGroup Group(const FileAttrList& attributes)
{
    CFAttrGroup group;
    group.SetAttributes(attributes);
    return group;
}

inline void WriteDataFile(const fs::path& path, const FileAttrList& attributes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    Group(attributes).Write(out);
}

inline void SetTime(const fs::path& path, std::int64_t secondsSince1970)
{
    const std::chrono::sys_seconds time{std::chrono::seconds(secondsSince1970)};
    fs::last_write_time(path, std::chrono::file_clock::from_sys(time));
}

inline void MakeReadOnly(const fs::path& path)
{
    fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}

// Reads the file as the cache's owner would: refuses what is read-only (by its
// mode bits, as the tests may run with every privilege) or not an attribute block.
class FakeOwner : public CAttributeCacheOwner {
public:
    bool PeekAttributes(const CFileSpec& file, CFAttrGroup& attributes) override
    {
        const std::string path = file.GetFullPath().ToUtf8();
        ++peeks[fs::path(path).filename().string()];
        struct stat status {};
        if (::stat(path.c_str(), &status) != 0 || (status.st_mode & S_IWUSR) == 0)
            return false;
        std::ifstream in(path, std::ios::binary);
        CFAttrGroup read;
        if (!read.Read(in))
            return false;
        attributes = read;
        return true;
    }

    int TotalPeeks() const
    {
        int total = 0;
        for (const auto& [name, count] : peeks)
            total += count;
        return total;
    }

    std::map<std::string, int> peeks;
};

// Rows of a query on the database, every column as UTF-8 text.
inline std::vector<std::vector<std::string>> Query(const fs::path& database, const std::string& sql)
{
    std::vector<std::vector<std::string>> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(database.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                const auto* text = sqlite3_column_text(statement, i);
                row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
            }
            rows.push_back(std::move(row));
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

inline bool Execute(const fs::path& database, const std::string& sql)
{
    sqlite3* db = nullptr;
    const bool opened = sqlite3_open(database.string().c_str(), &db) == SQLITE_OK;
    const bool done = opened && sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return done;
}

}  // namespace cachetest
