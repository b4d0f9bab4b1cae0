#pragma once
// The SQLite side of the attribute cache: one connection to a folder's
// "ORXDIR.DB3", its two tables and the statements the cache runs. Every value
// is bound as a parameter. Each step that finds the database busy (another
// process writing) is retried every 100 ms, up to 500 times.

#include <cstdint>

#include "core/files/FileSpec.h"
#include "core/text/Str.h"

struct sqlite3;
struct sqlite3_stmt;

// The message of a failed database step: a format of the database path and SQLite's
// error text.
inline constexpr unsigned int kCacheDatabaseMessage = 2492;

class CCacheDatabase {
public:
    // What the database file holds.
    enum class Schema {
        Ours,        // both tables, with the columns the cache uses
        Missing,     // a readable database lacking one or both tables
        Damaged,     // not a database, damaged, or tables of another layout
        Unreadable,  // could not be read now (busy beyond the retries, I/O error)
    };

    class Statement {
    public:
        Statement(CCacheDatabase& database, const char16_t* sql);
        ~Statement();
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;

        bool IsPrepared() const { return m_statement != nullptr; }
        int GetPrepareResult() const { return m_prepareResult; }
        bool BindText(int index, const CStr& text);
        bool BindInt(int index, std::int32_t value);
        // sqlite3_step with the busy retries; the last result.
        int Step();
        void Reset();
        CStr ColumnText(int column) const;
        std::int32_t ColumnInt(int column) const;

    private:
        CCacheDatabase& m_database;
        sqlite3_stmt* m_statement = nullptr;
        int m_prepareResult = 0;
    };

    explicit CCacheDatabase(const CFileSpec& file) : m_file(file) {}
    ~CCacheDatabase();
    CCacheDatabase(const CCacheDatabase&) = delete;
    CCacheDatabase& operator=(const CCacheDatabase&) = delete;

    // Closes an open handle, then opens the file (made when missing) and sets
    // the journal and synchronous modes. On failure notice 2492 is shown and
    // the handle stays null.
    bool Open();
    void Close();
    bool IsOpen() const { return m_handle != nullptr; }

    Schema CheckSchema();
    // Creates each missing table, Attributes first.
    bool CreateTables();
    // Runs one statement without parameters or rows (transaction control).
    bool Execute(const char16_t* sql);

    // True for SQLite's OK, ROW and DONE; otherwise false, after writing
    // message 2492 (path, SQLite's text) to the log when report is set.
    // False without an open handle.
    bool CheckResult(int result, bool report);

    // A result that says the file is damaged or not a database at all; set
    // by every step and prepare that sees one, cleared by Open.
    bool SawDamage() const { return m_sawDamage; }
    CStr GetErrorText() const;

    static bool IsDamage(int result);

private:
    friend class Statement;
    void Note(int result);
    bool HasTable(const char16_t* name, Schema& failure);
    bool HasColumns(const char16_t* probe, Schema& failure);

    CFileSpec m_file;
    sqlite3* m_handle = nullptr;
    bool m_sawDamage = false;
};
