#pragma once
// CAttributeCache: the attributes and last-write times of the data files of one
// folder, kept in that folder's SQLite database "ORXDIR.DB3" so that a folder
// can be listed without opening every file. The cache reloads the database
// when the folder itself has changed, walks the folder and re-reads only files
// whose last-write time differs from the cached one (or was stamped within the
// second the file was read: see SettledStamp.h) through its owner, the file
// manager, writes each re-read file back in its own immediate
// transaction and delivers filtered listing records.
//
// Every value reaches SQLite as a bound parameter; file names are stored as
// written. The database handle is held only for the length of one operation.
// A database file that is not a database, is damaged or holds tables of
// another layout is moved aside as "ORXDIR.DB3.bad" (replacing an older one)
// and a new one is built; the data files are never touched.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "core/files/FileSpec.h"
#include "storage/attributes/FileAttr.h"
#include "storage/cache/CacheEntry.h"
#include "storage/cache/FileListingRecord.h"

class CCacheDatabase;
class CFAttrGroup;
class CFAttrTable;
class CWnd;

// What the cache needs of its owner (the file manager implements it).
class CAttributeCacheOwner {
public:
    virtual ~CAttributeCacheOwner();
    // Copies the attribute group of a data file into attributes. The file is
    // opened as the cache's peek asks: look only, through the read-write file
    // mode, so read-only files are refused; it is released before returning.
    // False when the file is refused (not a data file, read-only, in use,
    // damaged): the cache then simply does not hold it.
    virtual bool PeekAttributes(const CFileSpec& file, CFAttrGroup& attributes) = 0;
};

class CAttributeCache {
public:
    static constexpr const wchar_t* DatabaseName = L"ORXDIR.DB3";
    static constexpr const wchar_t* SetAsideName = L"ORXDIR.DB3.bad";
    static constexpr std::uint32_t StatusVanishedRows = 3;

    enum ListResult { ListDone = 0, ListNoFolder = 1, ListUnusable = 5 };

    // specification names the folder (its drive+directory; a file name in it is
    // ignored). attributeList: identities that are always listed.
    CAttributeCache(CAttributeCacheOwner* owner, const CFileSpec& specification,
                    const FileAttrList& attributeList);
    ~CAttributeCache();
    CAttributeCache(const CAttributeCache&) = delete;
    CAttributeCache& operator=(const CAttributeCache&) = delete;

    bool IsValid() const { return m_valid != 0; }
    const CStr& GetFolder() const { return m_databaseFile.GetLocation(); }
    const CFileSpec& GetDatabaseFile() const { return m_databaseFile; }
    std::uint32_t GetStatusWord() const { return m_status; }
    std::size_t GetEntryCount() const { return m_entries.size(); }

    // The cache's folder equals the file's drive+directory (case-sensitive).
    bool IsForDirectory(const CFileSpec& specification) const;

    // ListNoFolder when the folder does not exist; otherwise loads and
    // refreshes: ListDone, or ListUnusable when the database cannot be used.
    // The walk asks every 101 files read whether to go on (over questionOwner,
    // else the main window); a List asked for from inside that question's
    // message loop delivers what is cached so far and walks nothing, and so does a List
    // of a folder whose walk the user stopped in the action still running
    // (DeclinedBuilds.h), and every List made within a CCachedListingScope.
    int List(FileListing& records, const FileAttrList& include, const FileAttrList& exclude,
             CWnd* questionOwner = nullptr);

    // List, and while the cache does not hold the whole folder (its last walk was stopped,
    // by the user's No or an error, or it has not walked yet) also every other file of the
    // folder, found by its directory alone: such a record has its name and last-write time
    // only, and held 0; the include and exclude lists cannot judge it and pass it. The
    // records keep the cache's order of names.
    int ListEveryFile(FileListing& records, const FileAttrList& include, const FileAttrList& exclude,
                      CWnd* questionOwner = nullptr);
    int ListEveryFile(FileListing& records, CWnd* questionOwner = nullptr);

    // Appends the cached attributes of the named file ({id, value, kind 0}).
    void GetAttributes(const CFileSpec& specification, FileAttrList& attributes) const;
    // For a file on disk the cached value (empty when not cached); for a
    // document without a file yet, the value the application keeps for it.
    CStr GetAttribute(const CFileSpec& specification, std::uint16_t id) const;
    // The cached last-write time, or 0.
    std::int64_t GetLastWriteTime(const CFileSpec& specification) const;

    // Apply attributes to the file's entry (made when missing) and write it.
    void SetAttributes(const CFileSpec& specification, const FileAttrList& attributes);
    void SetAttribute(const CFileSpec& specification, const SFileAttr& attribute);
    // The file's entry becomes {name, time, copy of attributes} and is written;
    // called after a subset file has been committed.
    void SetEntry(const CFileSpec& specification, const CFAttrTable& attributes, std::int64_t time);
    void SetEntry(const CFileSpec& specification, const CFAttrGroup& attributes, std::int64_t time);

private:
    class Connection;
    struct CodeUnitLess {
        bool operator()(const CStr& a, const CStr& b) const { return a.Text() < b.Text(); }
    };
    using EntryMap = std::map<CStr, SCacheEntry, CodeUnitLess>;

    int Load();
    int Refresh(FileListing& records, const FileAttrList& include, const FileAttrList& exclude, CWnd* questionOwner);
    void GetListing(FileListing& records, const FileAttrList& include, const FileAttrList& exclude);
    bool WriteEntry(const SCacheEntry& entry);
    bool WriteLastModified(const CStr& fileName, std::int64_t time);
    bool DeleteFileRows(const CStr& fileName);
    const SCacheEntry* FindEntry(const CFileSpec& specification) const;
    void NoteLook(const CStr& fileName, std::int64_t stamp, std::int64_t lookedAt);
    bool OpenConnection();
    bool RebuildDatabase();
    bool SetAside();
    bool RollBack();
    void NoteDamage();

    CAttributeCacheOwner* m_owner;
    CFileSpec m_databaseFile;
    EntryMap m_entries;
    std::set<std::u16string> m_unsettled;       // entries whose stamp may hide a later write
    std::int64_t m_folderTime = 0;
    std::uint8_t m_valid = 1;
    std::uint32_t m_status = 0;
    std::unique_ptr<CCacheDatabase> m_database;  // open only during one operation
    bool m_openFailed = false;                   // the last open of the file itself failed
    bool m_damaged = false;                      // seen damaged: rebuild at the next connection
    bool m_walking = false;                      // a refresh walks the folder (and may be asking)
    bool m_walkedWhole = false;                  // the last refresh walked the whole folder
    CStr m_damageReason;                         // SQLite's text when the damage was seen
    FileAttrList m_attributeList;
};
