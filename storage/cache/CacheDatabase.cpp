/*
 * Runs the SQL of one cache database through a single SQLite handle. Open has to come first:
 * without a handle a statement reports SQLITE_MISUSE and CheckSchema answers Unreadable. The
 * results of preparing and stepping pass through Note, which keeps damage in m_sawDamage until the
 * next Open, so a caller can ask once after several steps. CheckSchema separates a database that
 * merely lacks tables, which CreateTables can complete, from one whose file or tables cannot be
 * used.
 */
#include "storage/cache/CacheDatabase.h"

#include <sqlite3.h>

#include <chrono>
#include <string>
#include <thread>

#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "storage/cache/CacheJournals.h"
#include "storage/cache/JournalOwner.h"

namespace {

// With the 100 ms wait, a single prepare or step can hold its thread for about 50 seconds (500 x
// 100 ms) before the busy result is handed back.
constexpr int kBusyRetries = 500;
constexpr std::chrono::milliseconds kBusyWait{100};

constexpr const char16_t* kCreateAttributes =
    u"CREATE TABLE Attributes (FileName VARCHAR NOT NULL, AttributeID INTEGER, Value VARCHAR,   "
    u"PRIMARY KEY(FileName, AttributeID))";
// The time is part of the key, so a row with a new time is added beside the old row of the same
// file instead of conflicting with it.
constexpr const char16_t* kCreateLastModified =
    u"CREATE TABLE LastModified (FileName VARCHAR NOT NULL, TimeStamp INTEGER,  PRIMARY KEY(FileName, TimeStamp))";
constexpr const char16_t* kHasTable = u"SELECT name FROM sqlite_master WHERE type = ? AND name = ?";
constexpr const char16_t* kProbeAttributes = u"SELECT FileName, AttributeID, Value FROM Attributes LIMIT 0";
constexpr const char16_t* kProbeLastModified = u"SELECT FileName, TimeStamp FROM LastModified LIMIT 0";

bool IsBusy(int result)
{
    // The low byte is the primary code, so extended forms such as SQLITE_BUSY_SNAPSHOT (517 = 2 *
    // 256 + 5) count as busy too.
    return (result & 0xFF) == SQLITE_BUSY;
}

}  // namespace

// --- Statement ---------------------------------------------------------------

CCacheDatabase::Statement::Statement(CCacheDatabase& database, const char16_t* sql) : m_database(database)
{
    if (!database.m_handle) {
        m_prepareResult = SQLITE_MISUSE;
        return;
    }
    // Preparing reads the schema, which another process's write may lock.
    for (int retry = 0;; ++retry) {
        m_prepareResult = sqlite3_prepare16_v2(database.m_handle, sql, -1, &m_statement, nullptr);
        if (!IsBusy(m_prepareResult) || retry >= kBusyRetries)
            break;
        std::this_thread::sleep_for(kBusyWait);
    }
    database.Note(m_prepareResult);
    if (m_prepareResult != SQLITE_OK) {
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
    }
}

CCacheDatabase::Statement::~Statement()
{
    sqlite3_finalize(m_statement);
}

bool CCacheDatabase::Statement::BindText(int index, const CStr& text)
{
    if (!m_statement)
        return false;
    const std::u16string& units = text.Text();
    // The length is in bytes, two for each UTF-16 unit. SQLITE_TRANSIENT makes SQLite take its own
    // copy, so the caller's string may be gone before Step runs.
    return sqlite3_bind_text16(m_statement, index, units.data(), static_cast<int>(units.size() * 2),
                               SQLITE_TRANSIENT) == SQLITE_OK;
}

bool CCacheDatabase::Statement::BindInt(int index, std::int32_t value)
{
    return m_statement && sqlite3_bind_int(m_statement, index, value) == SQLITE_OK;
}

int CCacheDatabase::Statement::Step()
{
    // A failed prepare comes out here again, so callers may skip checking it and look at the
    // step's result alone. SQL without any statement in it prepares as SQLITE_OK with a null
    // statement; SQLITE_MISUSE keeps that from passing for success.
    if (!m_statement)
        return m_prepareResult == SQLITE_OK ? SQLITE_MISUSE : m_prepareResult;
    int result = sqlite3_step(m_statement);
    for (int retry = 0; IsBusy(result) && retry < kBusyRetries; ++retry) {
        std::this_thread::sleep_for(kBusyWait);
        // A reset keeps the bound values, so the next try runs with the same parameters.
        sqlite3_reset(m_statement);
        result = sqlite3_step(m_statement);
    }
    m_database.Note(result);
    return result;
}

// Makes the statement ready for another set of values; a parameter that is not bound again reads
// as NULL.
void CCacheDatabase::Statement::Reset()
{
    if (m_statement) {
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
    }
}

CStr CCacheDatabase::Statement::ColumnText(int column) const
{
    if (!m_statement)
        return CStr();
    // The text is fetched before its size, because fetching may convert the value to UTF-16 and
    // the byte count has to be that of the converted text.
    const auto* text = static_cast<const char16_t*>(sqlite3_column_text16(m_statement, column));
    const int bytes = sqlite3_column_bytes16(m_statement, column);
    if (!text || bytes <= 0)
        return CStr();
    return CStr(std::u16string_view(text, static_cast<std::size_t>(bytes) / 2));
}

std::int32_t CCacheDatabase::Statement::ColumnInt(int column) const
{
    return m_statement ? sqlite3_column_int(m_statement, column) : 0;
}

// --- Database ----------------------------------------------------------------

CCacheDatabase::~CCacheDatabase()
{
    Close();
}

bool CCacheDatabase::Open()
{
    Close();
    m_sawDamage = false;
    GiveJournalOwnersOnlyWhenChanged();
    const int result = sqlite3_open16(m_file.GetFullPath().c_str(), &m_handle);
    if (result != SQLITE_OK) {
        // SQLite normally leaves a handle even when opening fails, and the error text belongs to
        // it, so the text is taken before Close.
        const CStr text = GetErrorText();
        const CStr message(LoadFormat(kCacheDatabaseMessage) % m_file.GetFullPath() % text);
        // A folder that cannot be written has no room for a cache: nothing the user must
        // hear about here (whoever wanted to write into the folder says so in its words).
        if (!m_file.Exists() && !m_file.IsWritable(false))
            CLogMessage().Log(message);
        else
            CLogMessage().Notice(message);
        Close();
        return false;
    }
    // Their results do not matter: a file that is no database shows itself
    // when its schema is read.
    sqlite3_exec(m_handle, "PRAGMA journal_mode = TRUNCATE", nullptr, nullptr, nullptr);
    sqlite3_exec(m_handle, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
    NoteCacheDatabaseOpened(m_file.GetFullPath().ToUtf8());
    return true;
}

void CCacheDatabase::Close()
{
    if (m_handle) {
        // Waits for any statement still alive instead of leaving the handle open.
        sqlite3_close_v2(m_handle);
        m_handle = nullptr;
    }
}

bool CCacheDatabase::IsDamage(int result)
{
    const int primary = result & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

void CCacheDatabase::Note(int result)
{
    if (IsDamage(result))
        m_sawDamage = true;
}

CStr CCacheDatabase::GetErrorText() const
{
    if (!m_handle)
        return CStr();
    const auto* text = static_cast<const char16_t*>(sqlite3_errmsg16(m_handle));
    return CStr(text);
}

bool CCacheDatabase::CheckResult(int result, bool report)
{
    if (!m_handle)
        return false;
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
        return true;
    if (report)
        CLogMessage().Log(CStr(LoadFormat(kCacheDatabaseMessage) % m_file.GetFullPath() % GetErrorText()));
    return false;
}

bool CCacheDatabase::Execute(const char16_t* sql)
{
    // A failed prepare is logged and not stepped, so one failure writes one message.
    Statement statement(*this, sql);
    if (!CheckResult(statement.GetPrepareResult(), true))
        return false;
    return CheckResult(statement.Step(), true);
}

// False alone does not say that the table is absent. When the query ends without a row, failure
// keeps the caller's value; it changes only when the query itself failed.
bool CCacheDatabase::HasTable(const char16_t* name, Schema& failure)
{
    Statement query(*this, kHasTable);
    query.BindText(1, CStr(u"table"));
    query.BindText(2, CStr(name));
    const int result = query.Step();
    if (result == SQLITE_ROW)
        return true;
    if (result != SQLITE_DONE)
        failure = IsDamage(result) ? Schema::Damaged : Schema::Unreadable;
    return false;
}

// Preparing is enough, since SQLite resolves the column names there; the probe is never stepped
// and reads no rows.
bool CCacheDatabase::HasColumns(const char16_t* probe, Schema& failure)
{
    Statement query(*this, probe);
    if (query.IsPrepared())
        return true;
    const int primary = query.GetPrepareResult() & 0xFF;
    // A plain error here is "no such column": a table of another layout.
    failure = (IsDamage(primary) || primary == SQLITE_ERROR) ? Schema::Damaged : Schema::Unreadable;
    return false;
}

// Here failure starts as Ours, meaning "nothing failed yet". Tables that exist are probed before
// absent ones are reported, so an Attributes table with other columns and no LastModified gives
// Damaged, not Missing.
CCacheDatabase::Schema CCacheDatabase::CheckSchema()
{
    if (!m_handle)
        return Schema::Unreadable;
    Schema failure = Schema::Ours;
    const bool attributes = HasTable(u"Attributes", failure);
    if (failure != Schema::Ours)
        return failure;
    const bool lastModified = HasTable(u"LastModified", failure);
    if (failure != Schema::Ours)
        return failure;
    if (attributes && !HasColumns(kProbeAttributes, failure))
        return failure;
    if (lastModified && !HasColumns(kProbeLastModified, failure))
        return failure;
    return attributes && lastModified ? Schema::Ours : Schema::Missing;
}

// A table is created only when HasTable returned false and failure is still Ours, that is, when it
// is known to be absent. If the second creation fails, the first table is not undone here; a later
// call adds just what is lacking.
bool CCacheDatabase::CreateTables()
{
    Schema failure = Schema::Ours;
    if (!HasTable(u"Attributes", failure) && (failure != Schema::Ours || !Execute(kCreateAttributes)))
        return false;
    if (!HasTable(u"LastModified", failure) && (failure != Schema::Ours || !Execute(kCreateLastModified)))
        return false;
    return true;
}
