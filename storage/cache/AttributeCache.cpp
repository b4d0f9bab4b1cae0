#include "storage/cache/AttributeCache.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "storage/attributes/FAttrGroup.h"
#include "storage/cache/CacheDatabase.h"
#include "storage/cache/CacheHooks.h"
#include "storage/cache/CachedListing.h"
#include "storage/cache/DeclinedBuilds.h"
#include "storage/cache/SettledStamp.h"
#include "storage/cache/UnsavedAttributes.h"

namespace fs = std::filesystem;

namespace {

constexpr unsigned int kStopQuestion = 1395;  // go on building the folder's cache?
constexpr int kFilesBetweenQuestions = 100;

constexpr const char16_t* kSelectAll =
    u"SELECT Attributes.FileName, Attributes.AttributeID, Attributes.Value, LastModified.TimeStamp "
    u"FROM Attributes, LastModified WHERE Attributes.FileName = LastModified.FileName "
    u"ORDER BY Attributes.FileName;";
constexpr const char16_t* kDeleteAttributes = u"DELETE FROM Attributes WHERE FileName = ?";
constexpr const char16_t* kInsertAttribute = u"INSERT INTO Attributes (FileName, AttributeID , Value) VALUES (?, ?, ?)";
constexpr const char16_t* kDeleteLastModified = u"DELETE FROM LastModified WHERE FileName = ?";
constexpr const char16_t* kInsertLastModified = u"INSERT INTO LastModified (FileName, TimeStamp) VALUES (?, ?)";

constexpr int kRow = 100;   // SQLITE_ROW
constexpr int kDone = 101;  // SQLITE_DONE

// The database keeps the low 32 bits of a time, as a signed number.
std::int32_t Low32(std::int64_t time)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(time)));
}

// Files of the cache itself, never data files: the database, its journal, a
// database set aside with its journal, and the older cache file.
bool IsCacheFile(const CStr& fileName)
{
    const std::u16string& name = fileName.Text();
    return name.starts_with(u"ORXDIR.DB3") || name == u"CACHE.ORX";
}

// A stored name that could name something outside the folder is not one of ours.
bool IsPlainFileName(const CStr& name)
{
    const std::u16string& text = name.Text();
    return !text.empty() && text != u"." && text != u".." && text.find(u'/') == std::u16string::npos &&
           text.find(u'\0') == std::u16string::npos;
}

// An entry of the folder that the cache holds when it is a data file: a file (among
// those left out, every file without an extension) that is not one of the cache's own.
bool IsFolderFile(const fs::directory_entry& entry, CFileSpec& file)
{
    std::error_code kindError;
    if (entry.is_directory(kindError))
        return false;
    file = CFileSpec(CStr::FromUtf8(entry.path().string()));
    return file.Exists() && !IsCacheFile(file.GetFileName());
}

std::uint16_t StatusNumber(const CStr& text)
{
    std::uint32_t value = 0;
    for (char16_t unit : text.Text()) {
        if (unit < u'0' || unit > u'9')
            break;
        value = value * 10 + static_cast<std::uint32_t>(unit - u'0');
        if (value > 0xFFFF)
            return 0;  // no status word
    }
    return static_cast<std::uint16_t>(value);
}

}  // namespace

CAttributeCacheOwner::~CAttributeCacheOwner() = default;

// Holds the database open for one operation; a nested operation shares the
// connection of the one that opened it.
class CAttributeCache::Connection {
public:
    explicit Connection(CAttributeCache& cache) : m_cache(cache)
    {
        if (!cache.m_database->IsOpen()) {
            m_owner = true;
            cache.OpenConnection();
        }
    }
    ~Connection()
    {
        if (m_owner)
            m_cache.m_database->Close();
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    explicit operator bool() const { return m_cache.m_database->IsOpen(); }

private:
    CAttributeCache& m_cache;
    bool m_owner = false;
};

CAttributeCache::CAttributeCache(CAttributeCacheOwner* owner, const CFileSpec& specification,
                                 const FileAttrList& attributeList)
    : m_owner(owner),
      m_databaseFile(specification.GetLocation() + CStr(DatabaseName)),
      m_database(std::make_unique<CCacheDatabase>(m_databaseFile)),
      m_attributeList(attributeList)
{
    if (specification.GetLocation().IsEmpty() || !m_databaseFile.DirectoryExists()) {
        m_valid = 0;
        return;
    }
    {
        Connection connection(*this);
        if (!connection)
            m_valid = 0;
    }
    if (!m_valid) {
        // A file SQLite cannot open at all is no use to anyone: the next
        // cache made for the folder starts a new one.
        if (m_openFailed)
            m_databaseFile.Delete();
        return;
    }
    m_valid = Load() == 0 ? 1 : 0;
}

CAttributeCache::~CAttributeCache() = default;

bool CAttributeCache::IsForDirectory(const CFileSpec& specification) const
{
    return GetFolder().Text() == specification.GetLocation().Text();
}

bool CAttributeCache::OpenConnection()
{
    CCacheDatabase& database = *m_database;
    m_openFailed = false;
    if (m_damaged)
        return RebuildDatabase();
    if (!database.Open()) {
        m_openFailed = true;
        return false;
    }
    switch (database.CheckSchema()) {
    case CCacheDatabase::Schema::Ours:
        return true;
    case CCacheDatabase::Schema::Missing:
        if (database.CreateTables())
            return true;
        if (database.SawDamage())
            return RebuildDatabase();
        break;
    case CCacheDatabase::Schema::Damaged:
        return RebuildDatabase();
    case CCacheDatabase::Schema::Unreadable:
        break;
    }
    database.Close();
    return false;
}

// The file is not a usable cache database: keep it aside for whoever wants to
// look at it, and start a new one. The cached entries go too, so that the next
// refresh reads every data file again and fills the new database.
bool CAttributeCache::RebuildDatabase()
{
    CCacheDatabase& database = *m_database;
    const CStr reason = m_damaged ? m_damageReason : database.GetErrorText();
    database.Close();
    m_damaged = false;
    m_damageReason.Empty();
    m_entries.clear();
    m_unsettled.clear();
    m_folderTime = 0;
    CLogMessage().Log(CStr(LoadFormat(kCacheDatabaseMessage) % m_databaseFile.GetFullPath() % reason));
    if (!SetAside())
        return false;
    if (!database.Open()) {
        m_openFailed = true;
        return false;
    }
    if (database.CreateTables())
        return true;
    database.Close();
    return false;
}

bool CAttributeCache::SetAside()
{
    const fs::path file(m_databaseFile.GetFullPath().ToUtf8());
    const fs::path aside(GetFolder().ToUtf8() + CStr(SetAsideName).ToUtf8());
    std::error_code error;
    fs::rename(file, aside, error);
    if (error && fs::exists(file, error))
        return false;
    // A journal left beside the old file belongs to it; SQLite would otherwise
    // play it back into the new database.
    fs::path journal = file;
    journal += "-journal";
    fs::path asideJournal = aside;
    asideJournal += "-journal";
    fs::rename(journal, asideJournal, error);
    if (error && fs::exists(journal, error))
        fs::remove(journal, error);
    return !fs::exists(journal, error);
}

void CAttributeCache::NoteDamage()
{
    if (!m_damaged)
        m_damageReason = m_database->GetErrorText();
    m_damaged = true;
}

int CAttributeCache::List(FileListing& records, const FileAttrList& include, const FileAttrList& exclude,
                          CWnd* questionOwner)
{
    if (!m_databaseFile.DirectoryExists())
        return ListNoFolder;
    if (!m_valid)
        return ListUnusable;  // stores nothing, not even a new database
    // The walk's question runs a message loop, and whatever that loop delivers may list
    // the folder again: a second walk inside the first would ask its own questions and
    // reload the entries the first one is filling.
    if (m_walking) {
        GetListing(records, include, exclude);
        return ListDone;
    }
    Load();
    // The user said No to building this folder's cache in the action still running: the
    // same question is not asked again on its way. A listing from a callback asks nothing
    // at all.
    if (CDeclinedBuildScope::IsDeclined(GetFolder()) || CCachedListingScope::IsActive()) {
        GetListing(records, include, exclude);
        return ListDone;
    }
    return Refresh(records, include, exclude, questionOwner);
}

int CAttributeCache::ListEveryFile(FileListing& records, CWnd* questionOwner)
{
    return ListEveryFile(records, FileAttrList(), FileAttrList(), questionOwner);
}

int CAttributeCache::ListEveryFile(FileListing& records, const FileAttrList& include, const FileAttrList& exclude,
                                   CWnd* questionOwner)
{
    const int result = List(records, include, exclude, questionOwner);
    if (result != ListDone || m_walkedWhole)
        return result;
    // Only the folder's directory is read: the files' own headers are what the user
    // declined to read (or what a callback must not wait for).
    std::error_code error;
    fs::directory_iterator walk(fs::path(GetFolder().ToUtf8()), error);
    for (; !error && walk != fs::directory_iterator(); walk.increment(error)) {
        CFileSpec file;
        if (!IsFolderFile(*walk, file) || m_entries.count(file.GetFileName()) != 0)
            continue;
        SFileListingRecord record;
        record.fileName = file.GetFileName();
        record.lastWriteTime = file.GetLastWriteTime();
        record.held = 0;
        records.push_back(std::move(record));
    }
    // One order whether a file is held or not: the cache's own, by the names' code units.
    std::stable_sort(records.begin(), records.end(), [](const SFileListingRecord& a, const SFileListingRecord& b) {
        return a.fileName.Text() < b.fileName.Text();
    });
    return ListDone;
}

int CAttributeCache::Load()
{
    const std::int64_t folderTime = m_databaseFile.GetDirectoryTime();
    if (folderTime == m_folderTime && !m_damaged)
        return ListDone;
    // Every row was written before this moment, so one stamped in its second
    // is not taken as settled. Names already unsettled stay so: their rows
    // hold what was read within the stamp's second, perhaps not the file's last
    // state.
    const std::int64_t lookedAt = LookMoment();
    m_entries.clear();
    Connection connection(*this);
    if (!connection)
        return ListUnusable;

    std::vector<CStr> vanished;
    {
        CCacheDatabase::Statement select(*m_database, kSelectAll);
        if (!select.IsPrepared()) {
            m_database->CheckResult(select.GetPrepareResult(), true);
            if (!m_database->SawDamage())
                return ListUnusable;
            NoteDamage();
        }
        SCacheEntry entry;
        bool started = false;
        CStr currentName;
        auto finish = [&] {
            if (!started)
                return;
            if (entry.present) {
                m_entries[entry.fileName] = entry;
                if (!IsSettledStamp(entry.lastWriteTime, lookedAt))
                    m_unsettled.insert(entry.fileName.Text());
            } else
                vanished.push_back(currentName);
        };
        int result = kDone;
        while (select.IsPrepared() && (result = select.Step()) == kRow) {
            const CStr name = select.ColumnText(0);
            const std::int32_t id = select.ColumnInt(1);
            if (id == FileAttrId::NotCached)
                continue;
            if (!started || name.Text() != currentName.Text()) {
                finish();
                started = true;
                currentName = name;
                entry = SCacheEntry();
                const CFileSpec file(GetFolder() + name);
                entry.fileName = name;
                if (IsPlainFileName(name) && file.Exists()) {
                    entry.lastWriteTime = select.ColumnInt(3);
                    entry.present = 1;
                } else {
                    m_status = StatusVanishedRows;
                }
            }
            if (id >= 0 && id <= 0xFFFF)
                entry.attributes.SetAttribute(static_cast<std::uint16_t>(id), select.ColumnText(2));
        }
        finish();
        if (select.IsPrepared() && result != kDone) {
            m_database->CheckResult(result, true);
            if (m_database->SawDamage())
                NoteDamage();
        }
    }
    if (m_damaged) {
        // What was read may be incomplete; the new database starts empty.
        m_entries.clear();
        if (!RebuildDatabase())
            return ListUnusable;
        return ListDone;
    }
    for (const CStr& name : vanished)
        DeleteFileRows(name);
    // What the database held at this folder time is loaded; the first listing
    // after the cache is made need not load it again.
    m_folderTime = folderTime;
    return ListDone;
}

int CAttributeCache::Refresh(FileListing& records, const FileAttrList& include, const FileAttrList& exclude,
                             CWnd* questionOwner)
{
    if (!m_valid)
        return ListUnusable;
    Connection connection(*this);
    if (!connection)
        return ListUnusable;
    struct SWalking {
        bool& walking;
        explicit SWalking(bool& flag) : walking(flag) { walking = true; }
        ~SWalking() { walking = false; }
    } walking(m_walking);

    std::set<std::u16string> seen;
    const std::int64_t lookedAt = LookMoment();
    bool walkedAll = true;
    bool waitCursor = false;
    int readSinceQuestion = 0;
    std::error_code error;
    fs::directory_iterator walk(fs::path(GetFolder().ToUtf8()), error);
    for (; !error && walk != fs::directory_iterator(); walk.increment(error)) {
        CFileSpec file;
        if (!IsFolderFile(*walk, file))
            continue;
        const CStr& fileName = file.GetFileName();
        seen.insert(fileName.Text());
        const std::int64_t time = file.GetLastWriteTime();
        const auto cached = m_entries.find(fileName);
        if (cached != m_entries.end() && Low32(cached->second.lastWriteTime) == Low32(time) &&
            m_unsettled.count(fileName.Text()) == 0)
            continue;

        if (readSinceQuestion > kFilesBetweenQuestions) {
            readSinceQuestion = 0;
            CLogMessage question;
            question.AskYesNo(kStopQuestion, questionOwner);
            if (question.IsNo()) {
                CDeclinedBuildScope::NoteDeclined(GetFolder());
                walkedAll = false;
                break;
            }
        }
        SCacheEntry entry;
        if (!m_owner || !m_owner->PeekAttributes(file, entry.attributes))
            continue;  // not a data file, read-only, in use or damaged
        if (!waitCursor) {
            waitCursor = true;
            ShowWaitCursor(1);
        }
        ++readSinceQuestion;
        entry.fileName = fileName;
        entry.lastWriteTime = time;
        entry.present = 1;
        m_entries[fileName] = entry;
        NoteLook(fileName, time, lookedAt);
        WriteEntry(entry);
    }
    if (error)
        walkedAll = false;
    m_walkedWhole = walkedAll;
    if (waitCursor)
        ShowWaitCursor(-1);

    // A file removed within the second of the last look leaves the folder's
    // time as it was, so the load keeps its entry: what the walk did not find
    // is gone.
    if (walkedAll) {
        for (auto entry = m_entries.begin(); entry != m_entries.end();) {
            if (seen.count(entry->first.Text()) == 0) {
                m_unsettled.erase(entry->first.Text());
                entry = m_entries.erase(entry);
            } else
                ++entry;
        }
    }
    m_folderTime = m_databaseFile.GetDirectoryTime();
    GetListing(records, include, exclude);
    return ListDone;
}

void CAttributeCache::GetListing(FileListing& records, const FileAttrList& include, const FileAttrList& exclude)
{
    records.clear();
    for (auto& [name, entry] : m_entries) {
        CFAttrGroup& attributes = entry.attributes;
        if (!exclude.empty() && !attributes.MatchesNone(exclude, false))
            continue;
        const bool included = (!include.empty() && !attributes.MatchesNone(include, true)) ||
                              (!m_attributeList.empty() && !attributes.MatchesNone(m_attributeList, true));
        if (!included)
            continue;
        SFileListingRecord record;
        record.fileName = entry.fileName;
        record.description = attributes.GetValue(FileAttrId::Description);
        record.identity = attributes.GetValue(FileAttrId::Identity);
        record.furtherText = attributes.GetValue(FileAttrId::SampleText);
        record.lastWriteTime = entry.lastWriteTime;
        record.status = StatusNumber(attributes.GetValue(FileAttrId::Status));
        records.push_back(std::move(record));
    }
}

// An entry read at lookedAt with a stamp from that same second may miss a later
// write that left the stamp as it was: it is read again at the next refresh.
void CAttributeCache::NoteLook(const CStr& fileName, std::int64_t stamp, std::int64_t lookedAt)
{
    if (IsSettledStamp(stamp, lookedAt))
        m_unsettled.erase(fileName.Text());
    else
        m_unsettled.insert(fileName.Text());
}

const SCacheEntry* CAttributeCache::FindEntry(const CFileSpec& specification) const
{
    const auto found = m_entries.find(specification.GetFileName());
    return found == m_entries.end() ? nullptr : &found->second;
}

void CAttributeCache::GetAttributes(const CFileSpec& specification, FileAttrList& attributes) const
{
    if (const SCacheEntry* entry = FindEntry(specification))
        entry->attributes.GetAttributes(attributes);
}

CStr CAttributeCache::GetAttribute(const CFileSpec& specification, std::uint16_t id) const
{
    if (specification.Exists()) {
        const SCacheEntry* entry = FindEntry(specification);
        return entry ? entry->attributes.GetValue(id) : CStr();
    }
    return LookUpUnsavedAttribute(specification.GetFullPath(), id);
}

std::int64_t CAttributeCache::GetLastWriteTime(const CFileSpec& specification) const
{
    const SCacheEntry* entry = FindEntry(specification);
    return entry ? entry->lastWriteTime : 0;
}

void CAttributeCache::SetAttributes(const CFileSpec& specification, const FileAttrList& attributes)
{
    if (!m_valid)
        return;
    Connection connection(*this);
    SCacheEntry entry;
    if (const SCacheEntry* cached = FindEntry(specification))
        entry = *cached;
    else
        entry.fileName = specification.GetFileName();
    entry.attributes.SetAttributes(attributes);
    m_entries[entry.fileName] = entry;
    WriteEntry(entry);
}

void CAttributeCache::SetAttribute(const CFileSpec& specification, const SFileAttr& attribute)
{
    SetAttributes(specification, FileAttrList{attribute});
}

void CAttributeCache::SetEntry(const CFileSpec& specification, const CFAttrGroup& attributes, std::int64_t time)
{
    SetEntry(specification, attributes.GetTable(), time);
}

void CAttributeCache::SetEntry(const CFileSpec& specification, const CFAttrTable& attributes, std::int64_t time)
{
    if (!m_valid)
        return;
    // The caller read the file's stamp just before this moment: close enough,
    // as only a stamp whose second is over counts as settled.
    const std::int64_t lookedAt = LookMoment();
    Connection connection(*this);
    const CStr& fileName = specification.GetFileName();
    SCacheEntry entry;
    const SCacheEntry* cached = FindEntry(specification);
    if (cached)
        entry.present = cached->present;
    entry.fileName = fileName;
    entry.lastWriteTime = time;
    entry.attributes.Assign(attributes);
    NoteLook(fileName, time, lookedAt);
    if (!cached)
        m_entries[fileName] = entry;
    WriteEntry(entry);
}

bool CAttributeCache::RollBack()
{
    m_database->Execute(u"ROLLBACK");
    if (m_database->SawDamage())
        NoteDamage();
    return false;
}

bool CAttributeCache::WriteEntry(const SCacheEntry& entry)
{
    CCacheDatabase& database = *m_database;
    if (!database.IsOpen())
        return false;
    if (!database.Execute(u"BEGIN IMMEDIATE TRANSACTION")) {
        if (database.SawDamage())
            NoteDamage();
        return false;
    }
    {
        CCacheDatabase::Statement remove(database, kDeleteAttributes);
        remove.BindText(1, entry.fileName);
        if (!database.CheckResult(remove.GetPrepareResult(), true) || !database.CheckResult(remove.Step(), true))
            return RollBack();
    }
    {
        CCacheDatabase::Statement insert(database, kInsertAttribute);
        if (!database.CheckResult(insert.GetPrepareResult(), true))
            return RollBack();
        // The table's key is (file, id): a later attribute of an id already
        // written would fail the whole file, and readers take the first one.
        std::set<std::uint16_t> written;
        const CFAttrTable& attributes = entry.attributes.GetTable();
        for (std::uint16_t i = 0; i < attributes.GetCount(); ++i) {
            const std::uint16_t id = attributes.GetIdAt(i);
            if (!written.insert(id).second)
                continue;
            insert.BindText(1, entry.fileName);
            insert.BindInt(2, id);
            insert.BindText(3, attributes.GetValueAt(i));
            const int result = insert.Step();
            insert.Reset();
            if (!database.CheckResult(result, true))
                return RollBack();
        }
    }
    if (!WriteLastModified(entry.fileName, entry.lastWriteTime))
        return RollBack();
    if (!database.Execute(u"COMMIT"))
        return RollBack();
    m_entries[entry.fileName] = entry;
    return true;
}

// The time recorded is the one the entry's attributes were read at (not the
// file's time now), so attributes of an older state of the file, or set
// without reading it, are never taken for the current ones.
bool CAttributeCache::WriteLastModified(const CStr& fileName, std::int64_t time)
{
    CCacheDatabase& database = *m_database;
    CCacheDatabase::Statement remove(database, kDeleteLastModified);
    remove.BindText(1, fileName);
    if (!database.CheckResult(remove.GetPrepareResult(), true) || !database.CheckResult(remove.Step(), true))
        return false;
    CCacheDatabase::Statement insert(database, kInsertLastModified);
    insert.BindText(1, fileName);
    insert.BindInt(2, Low32(time));
    return database.CheckResult(insert.GetPrepareResult(), true) && database.CheckResult(insert.Step(), true);
}

// Both tables lose the file (a time kept for a file that is gone would only
// make the table grow).
bool CAttributeCache::DeleteFileRows(const CStr& fileName)
{
    CCacheDatabase& database = *m_database;
    if (!database.Execute(u"BEGIN TRANSACTION"))
        return false;
    for (const char16_t* sql : {kDeleteAttributes, kDeleteLastModified}) {
        CCacheDatabase::Statement remove(database, sql);
        remove.BindText(1, fileName);
        if (!database.CheckResult(remove.GetPrepareResult(), true) || !database.CheckResult(remove.Step(), true))
            return RollBack();
    }
    return database.Execute(u"COMMIT") || RollBack();
}
