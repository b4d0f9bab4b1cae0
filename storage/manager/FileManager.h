#pragma once
// CFileManager: the program's one hub and its registry of open data files. A file
// is opened at most once however many documents and windows use it; each user is
// granted or refused through its hub code {0, full path}, the users are counted and
// the file object goes when the last one lets go. The manager also keeps one
// attribute cache per data folder, the names of the programs that write each
// document type, and per document type one fallback file, held open, from which
// sections missing in a file are read.
//
// Code modes (of the user's hub code): 1 sections, 3 read, 4 write, 9 and 10
// writable, 512 only to look at the file. File modes (of CSubsetFile): 1 and 3
// read only, 2 created when missing, others read-write.
//
// GetLastError tells, right after OpenFile returned null, why: 13 (read-only file,
// missing folder, or writing access to a file registered read-only), 1000 (another
// holder refused: the file is in use) or the failed file's own error.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "core/files/FileSpec.h"
#include "storage/attributes/FileAttr.h"
#include "storage/cache/AttributeCache.h"
#include "storage/hub/Hub.h"

class CFAttrGroup;
class CFileVXI;
class CSubsetFile;
struct SCacheEntry;

class CFileManager : public Hub, public CAttributeCacheOwner {
public:
    static constexpr std::int32_t kLookOnlyMode = 512;

    // programName: the program's own name (key 0). cacheFree: files open even when
    // their folder's attribute cache cannot be made.
    CFileManager(const CStr& programName, bool cacheFree);
    ~CFileManager() override;

    // Grants, opens or shares the file for section (or for nobody).
    CSubsetFile* OpenFile(CBaseVXI* section, const CFileSpec& spec, std::int32_t codeMode, int cacheFlag,
                          int fileMode);
    // OpenFile with file mode 2: the file is created when missing.
    CSubsetFile* OpenFileForWriting(CBaseVXI* section, const CFileSpec& spec, std::int32_t codeMode, int cacheFlag);
    // A user lets go: its code is given back, and the file goes with its last user.
    void ReleaseFile(CBaseVXI* section, CSubsetFile* file);
    // ReleaseFile for every registered file whose code the section holds.
    void ReleaseFilesOf(CBaseVXI* section);
    // True when one of the keyed (fallback) files is the file named by spec.
    bool IsOpen(const CFileSpec& spec) const;
    int GetLastError() const { return m_lastError; }
    // The user was asked about the file, which as a whole cannot be read (a unit's file at
    // the unit's start), in a question that says what is damaged: until the file opens
    // whole again, a binding that fails on it for that reason says nothing more.
    void NoteAskedAboutUnreadable(const CFileSpec& spec);
    // The user was told that the blocks of the file (a unit's file at the unit's start)
    // cannot be read and chose to keep the file as it is: for the rest of the run nothing
    // is written to it (its writes are refused without a word, as a read-only file's) and a
    // failed read of one of those blocks says nothing more. The rest of the file is read
    // as usual.
    void NoteKeptAsItIs(const CFileSpec& spec, const std::set<std::uint16_t>& said);
    // The user is asked about the file anew (a later start of its unit): it is written as
    // any file again, unless the answer keeps it as it is once more.
    void ForgetKeptAsItIs(const CFileSpec& spec);
    std::size_t GetOpenFileCount() const { return m_files.size(); }
    CSubsetFile* FindOpenFile(const CFileSpec& spec) const;

    // Attribute caches, one per folder.
    CAttributeCache* OpenAttributeCache(const CFileSpec& spec);
    CStr GetFileAttribute(const CFileSpec& spec, std::uint16_t id);
    // The file's last write time as its folder's cache holds it (seconds since 1970); 0
    // without cache or entry.
    std::int64_t GetFileTime(const CFileSpec& spec);
    void GetCachedAttributes(const CFileSpec& spec, FileAttrList& attributes);
    // The cache's record of the file (an empty record without cache).
    SCacheEntry GetCachedRecord(const CFileSpec& spec);
    // A data file its folder's cache does not hold (the user stopped the folder's walk, or
    // the file was in use then) read from its own header: its attributes and last-write
    // time. False when the cache holds the file, or it is no data file that can be read.
    bool PeekUncachedFile(const CFileSpec& spec, CFAttrGroup& attributes, std::int64_t& lastWriteTime);
    bool SetCachedAttribute(const CFileSpec& spec, std::uint16_t id, const CStr& text);
    // Lists the cached attributes of the files of a folder, or of every folder of a
    // shell library; the records carry their folder. 0 done, 1 no folder or cache,
    // 5 cache unusable. Bringing a cache up to date may ask whether to go on (over
    // questionOwner, else the main window): never call it from a model, filter or
    // paint callback.
    int ListFolderAttributes(const CFileSpec& folderOrLibrary, FileListing& records, const FileAttrList& include,
                             const FileAttrList& exclude, CWnd* questionOwner = nullptr);
    // ListFolderAttributes with no include or exclude list, for a list the user chooses
    // from: a folder whose cache does not hold every file (the user said No to building
    // it) also lists the files it lacks, by their names alone (held 0), found by the
    // folder's directory without reading them, at their place in the order of names.
    int ListEveryFolderFile(const CFileSpec& folderOrLibrary, FileListing& records, CWnd* questionOwner = nullptr);
    // The same with the identity conditions of ListFolderAttributes for the files the cache
    // holds; a file listed by its name alone passes them (its attributes are unknown).
    int ListEveryFolderFile(const CFileSpec& folderOrLibrary, FileListing& records, const FileAttrList& include,
                            const FileAttrList& exclude, CWnd* questionOwner = nullptr);
    void SetAttributeList(const FileAttrList& attributes) { m_attributeList = attributes; }
    const FileAttrList& GetAttributeList() const { return m_attributeList; }
    // The existing folders of a shell library file (vanished ones are dropped from the
    // file); false when it cannot be read.
    static bool ListLibraryFolders(const CFileSpec& library, std::vector<CFileSpec>& folders);

    // Program names by key (0: this program; otherwise document block ids).
    void RegisterProgramName(std::uint16_t key, const CStr& name);
    // The key's first name, else the first name of key 0, else empty.
    CStr GetAttributeText(std::uint16_t key) const;
    bool IsFamilyProgramFile(std::uint16_t key) const;
    bool IsKnownProgram(const CStr& name) const;
    // The names of the family's data-reduction programs (configuration).
    static void SetFamilyProgramNames(std::vector<CStr> names);
    static const std::vector<CStr>& GetFamilyProgramNames();

    // Keyed fallback files.
    void SetKeyedFile(const CFileSpec& spec, std::uint16_t key);
    void OpenKeyedFile(std::uint16_t key);
    // Reads a section missing from a file out of the current fallback file.
    bool ReadFromFallbackFile(CFileVXI& item, std::uint16_t id);
    CSubsetFile* GetFallbackFile() const { return m_fallbackFile; }

    // What the attribute cache asks of its owner.
    bool PeekAttributes(const CFileSpec& file, CFAttrGroup& attributes) override;

private:
    struct FileData {
        CFileSpec spec;
        std::unique_ptr<CSubsetFile> file;
        SHubCode code;
    };

    CSubsetFile* Open(CBaseVXI* section, const CFileSpec& spec, std::int32_t codeMode, int cacheFlag, int fileMode,
                      int& error);
    FileData* FindRecord(const CFileSpec& spec) const;
    FileData* FindRecord(const CSubsetFile* file) const;
    // DropUser, and the file and its record go when no user is left.
    void DropUser(CSubsetFile* file);
    CAttributeCache* CacheFor(const CFileSpec& spec);
    // Lists the folder, or each folder of a shell library, through its cache.
    int ListFolders(const CFileSpec& folderOrLibrary, FileListing& records,
                    const std::function<int(CAttributeCache&, FileListing&)>& list);

    std::vector<std::unique_ptr<FileData>> m_files;
    std::vector<std::unique_ptr<CAttributeCache>> m_caches;
    CAttributeCache* m_currentCache = nullptr;
    int m_lastError = 0;
    bool m_cacheFree;
    FileAttrList m_attributeList;
    std::map<std::uint16_t, CSubsetFile*> m_keyedFiles;
    CSubsetFile* m_fallbackFile = nullptr;
    std::map<std::uint16_t, std::vector<CStr>> m_programNames;
    std::vector<CStr> m_knownNames;
    std::map<std::uint16_t, CFileSpec> m_keyedSpecs;
    std::vector<CFileSpec> m_askedUnreadable;
    struct SKeptFile {
        CFileSpec spec;
        std::set<std::uint16_t> said;
    };
    std::vector<SKeptFile> m_keptAsItIs;
};
