/*
 * Opens, shares and closes the program's data files and answers questions about them from
 * attribute caches kept per folder. OpenFile and OpenKeyedFile both go through Open, which checks
 * write access, has the hub ask the other holders, sees to the folder's cache, and then shares the
 * registered file or adds a record to m_files. The records own the file objects; the keyed and
 * fallback pointers only point at them and are cleared in DropUser before a file goes. An open
 * without a section takes no hub code but still counts as a user, so it needs its own ReleaseFile.
 */
#include "storage/manager/FileManager.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "storage/attributes/FAttrGroup.h"
#include "storage/cache/CacheEntry.h"
#include "storage/selection/Libraries.h"
#include "storage/subset/FileErrorGathering.h"
#include "storage/subset/FileVXI.h"
#include "storage/subset/SubsetErrors.h"
#include "storage/subset/SubsetFile.h"

namespace {

// Set while a section is read from a fallback file: that read must not ask for
// another fallback read of its own.
bool g_readingFallback = false;

// The list is made at the first call and shared by the whole program, so names set through
// SetFamilyProgramNames replace it for all later questions.
std::vector<CStr>& FamilyNames()
{
    static std::vector<CStr> names{CStr(u"Lumetra"), CStr(u"Lumetra Pro"), CStr(u"Lumetra MP"),
                                   CStr(u"Lumetra Chem")};
    return names;
}

// Judged by the extension alone, in any letter case; the file itself is not read here.
bool IsShellLibrary(const CFileSpec& spec)
{
    return spec.GetExtension().CompareNoCase(CStr(u".library-ms")) == 0;
}

// Paths are compared as written: on this system run.smp and RUN.smp are two files,
// and sharing one file object between them would write one into the other.
bool SamePath(const CFileSpec& a, const CFileSpec& b)
{
    return a.GetFullPath().Text() == b.GetFullPath().Text();
}

bool Contains(const std::vector<CStr>& names, const CStr& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

CFileManager::CFileManager(const CStr& programName, bool cacheFree) : m_cacheFree(cacheFree)
{
    // Registered before any other name, so it stands first under key 0. GetAttributeText falls
    // back on that first name, and RegisterProgramName takes it as the program's own.
    RegisterProgramName(0, programName);
}

CFileManager::~CFileManager()
{
    m_fallbackFile = nullptr;
    // The loop runs over a map of its own because DropUser erases from m_keyedFiles. FindRecord
    // compares addresses only, so a pointer whose file has already gone is passed over without
    // being touched.
    const std::map<std::uint16_t, CSubsetFile*> keyed = std::move(m_keyedFiles);
    m_keyedFiles.clear();
    for (const auto& [key, file] : keyed) {
        if (FindRecord(file))
            DropUser(file);
    }
    // Files still used by others are not written back: they simply close.
    m_files.clear();
    // Points into m_caches, so it is cleared before the caches go.
    m_currentCache = nullptr;
    m_caches.clear();
}

CSubsetFile* CFileManager::OpenFile(CBaseVXI* section, const CFileSpec& spec, std::int32_t codeMode, int cacheFlag,
                                    int fileMode)
{
    // A refusal without an error number of its own must not be reported with the
    // reason of an earlier, unrelated failure.
    m_lastError = 0;
    int error = 0;
    CSubsetFile* file = Open(section, spec, codeMode, cacheFlag, fileMode, error);
    // A null result can leave m_lastError at 0: Open gives no number when the folder's attribute
    // cache cannot be made.
    if (!file && error != 0)
        m_lastError = error;
    return file;
}

CSubsetFile* CFileManager::OpenFileForWriting(CBaseVXI* section, const CFileSpec& spec, std::int32_t codeMode,
                                              int cacheFlag)
{
    return OpenFile(section, spec, codeMode, cacheFlag, CSubsetFile::kModeCreate);
}

// Counts a section once per file: its first open makes the count 1, a second open by the same
// section leaves it at 1, and one ReleaseFile ends both. Without a section each successful open
// adds a user. When null is returned, error holds the reason, or 0 if there is no number for it.
CSubsetFile* CFileManager::Open(CBaseVXI* section, const CFileSpec& spec, std::int32_t codeMode, int cacheFlag,
                                int fileMode, int& error)
{
    error = 0;
    FileData* record = FindRecord(spec);
    // Tested before AcquireCode, so no other holder is asked to give way for an open that cannot
    // succeed.
    if (fileMode != CSubsetFile::kModeReadOnly && !spec.IsWritable(false)) {
        error = NSubsetFile::kErrorAccess;
        return nullptr;
    }

    bool heldBefore = false;
    SHubCode granted;
    if (section) {
        // Noted before AcquireCode, which may change what the section holds. It tells later
        // whether the section is already among the file's counted users.
        heldBefore = record && IsHeld(section, record->code);
        granted = AcquireCode(section, 0, spec.GetFullPath(), codeMode);
        // The other holders were asked: one of them may have let go of the file
        // meanwhile (a window that closed), so the record is looked up again.
        record = FindRecord(spec);
        if (granted.IsNull()) {
            error = NSubsetFile::kErrorInUse;
            // The section was counted by its earlier open; with its request refused, that count is
            // taken back, and the file closes if it was the last user.
            if (heldBefore && record)
                DropUser(record->file.get());
            return nullptr;
        }
    }

    // Looking only makes no cache. PeekAttributes, which the caches call on their owner, opens
    // with kLookOnlyMode, so a look made for a cache does not lead back into making one.
    if (codeMode != kLookOnlyMode && cacheFlag != 0 && !m_cacheFree && !OpenAttributeCache(spec)) {
        if (section)
            Release(section, granted);
        return nullptr;  // no error number of its own
    }

    if (record) {
        CSubsetFile* file = record->file.get();
        // A file object that is read-only is shared only with code modes 512, 3 and 9. A request
        // with mode 4, for instance, ends in kErrorAccess below, even though the hub granted it.
        if (!file->IsReadOnly() || codeMode == kLookOnlyMode || codeMode == 3 || codeMode == 9) {
            if (!heldBefore)
                file->AddUser();
            return file;
        }
        error = NSubsetFile::kErrorAccess;
        // An earlier user gives back both its code and its count; a new one has not been counted
        // yet, so only the code just granted goes back.
        if (heldBefore)
            ReleaseFile(section, file);
        else if (section)
            Release(section, granted);
        return nullptr;
    }

    // Looking only overrides the caller's file mode: code mode 512 with kModeCreate still opens
    // read-only.
    const int mode = codeMode == kLookOnlyMode || !spec.IsWritable(false) ? CSubsetFile::kModeReadOnly : fileMode;
    const auto asked = std::find_if(m_askedUnreadable.begin(), m_askedUnreadable.end(),
                                    [&spec](const CFileSpec& other) { return SamePath(spec, other); });
    const auto kept = std::find_if(m_keptAsItIs.begin(), m_keptAsItIs.end(),
                                   [&spec](const SKeptFile& other) { return SamePath(spec, other.spec); });
    // The gathering has to start before the file object is made, because making it already reads
    // from the file and may meet the errors in question.
    std::optional<CFileErrorGathering> told;
    if (asked != m_askedUnreadable.end() || kept != m_keptAsItIs.end())
        told.emplace();
    // The file's own code is always {0, full path}, also when it is first opened for
    // nobody (a fallback file, a first look), so segment owners match later holders.
    auto file = std::make_unique<CSubsetFile>(this, spec, SHubCode(0, spec.GetFullPath()), mode);
    if (told) {
        told->End();
        // Only what the question said goes unsaid: a file that opens now, or fails otherwise,
        // tells what it met as any file does.
        bool said = false;
        if (asked != m_askedUnreadable.end()) {
            // The file opens whole again, so the note ends here and a later failure is told anew.
            if (file->IsDirectoryRead())
                m_askedUnreadable.erase(asked);
            said = !file->IsDirectoryRead() && NSubsetFile::IsUnreadableFile(file->GetLastError());
        } else {
            // Opening reads the file's own blocks (its list entry): one the question named
            // fails as it did when asked.
            said = std::all_of(told->GetErrors().begin(), told->GetErrors().end(),
                               [&kept](const CFileErrorGathering::SError& met) {
                                   // With blocks 5 and 7 named in the question, a failure on 5
                                   // stays unsaid, while failures on 5 and 9 lead to ShowFirst. If
                                   // nothing was met, all_of is true and nothing is shown.
                                   return kept->said.count(met.block) != 0;
                               });
        }
        if (!said)
            told->ShowFirst();
    }
    // Done before the caller gets the file, so no write can slip in ahead of it.
    if (kept != m_keptAsItIs.end() && file->IsDirectoryRead())
        file->KeepAsItIs(kept->said);
    if (!file->IsDirectoryRead()) {
        // Read before the reset, which destroys the object holding it. No record has been made
        // yet, so only the hub code has to be given back.
        error = file->GetLastError();
        file.reset();
        if (section)
            Release(section, granted);
        return nullptr;
    }
    file->AddUser();
    auto data = std::make_unique<FileData>();
    data->spec = spec;
    data->file = std::move(file);
    data->code = SHubCode(0, spec.GetFullPath());
    // Taken before the record is moved into m_files. It stays valid when the vector grows, since
    // only the owning pointers move, not the file objects.
    CSubsetFile* opened = data->file.get();
    m_files.push_back(std::move(data));
    return opened;
}

void CFileManager::NoteAskedAboutUnreadable(const CFileSpec& spec)
{
    // One entry per path is enough, and it lets the single erase in Open end the note completely.
    const bool noted = std::any_of(m_askedUnreadable.begin(), m_askedUnreadable.end(),
                                   [&spec](const CFileSpec& other) { return SamePath(spec, other); });
    if (!noted)
        m_askedUnreadable.push_back(spec);
}

void CFileManager::NoteKeptAsItIs(const CFileSpec& spec, const std::set<std::uint16_t>& said)
{
    auto kept = std::find_if(m_keptAsItIs.begin(), m_keptAsItIs.end(),
                             [&spec](const SKeptFile& other) { return SamePath(spec, other.spec); });
    if (kept == m_keptAsItIs.end())
        kept = m_keptAsItIs.insert(m_keptAsItIs.end(), SKeptFile{spec, {}});
    // Notes add up: blocks {5} told first and {7} later leave {5, 7}.
    kept->said.insert(said.begin(), said.end());
    // The users that hold the file now keep it as it is too.
    if (CSubsetFile* open = FindOpenFile(spec))
        open->KeepAsItIs(kept->said);
}

void CFileManager::ForgetKeptAsItIs(const CFileSpec& spec)
{
    std::erase_if(m_keptAsItIs, [&spec](const SKeptFile& other) { return SamePath(spec, other.spec); });
    if (CSubsetFile* open = FindOpenFile(spec))
        open->EndKeepingAsItIs();
}

void CFileManager::ReleaseFile(CBaseVXI* section, CSubsetFile* file)
{
    FileData* record = FindRecord(file);
    if (!record)
        return;
    // A section that does not hold the file's code changes nothing, so releasing twice cannot take
    // away another user's count. Without a section there is nothing to check, and each call drops
    // one user.
    if (section) {
        if (!IsHeld(section, record->code))
            return;
        // Must come before DropUser, which may delete the record and the code in it.
        Release(section, record->code);
    }
    DropUser(file);
}

void CFileManager::ReleaseFilesOf(CBaseVXI* section)
{
    // The codes are collected first because each release changes what the section holds. Codes
    // that match no registered file are left alone.
    std::vector<SHubCode> codes;
    CodesOf(section, codes);
    for (const SHubCode& code : codes) {
        for (const auto& record : m_files) {
            if (record->code == code) {
                ReleaseFile(section, record->file.get());
                break;  // the record may be gone now
            }
        }
    }
}

// After the last user the file object is deleted here, so callers must not use the pointer, or a
// record found for it, afterwards.
void CFileManager::DropUser(CSubsetFile* file)
{
    if (file->DropUser() > 0)
        return;
    if (m_fallbackFile == file)
        m_fallbackFile = nullptr;
    std::erase_if(m_keyedFiles, [file](const auto& keyed) { return keyed.second == file; });
    std::erase_if(m_files, [file](const std::unique_ptr<FileData>& record) { return record->file.get() == file; });
}

CFileManager::FileData* CFileManager::FindRecord(const CFileSpec& spec) const
{
    for (const auto& record : m_files) {
        if (SamePath(record->spec, spec))
            return record.get();
    }
    return nullptr;
}

// Compares addresses without looking into the file, so it can also test a pointer whose file may
// be gone. Null gives null.
CFileManager::FileData* CFileManager::FindRecord(const CSubsetFile* file) const
{
    if (!file)
        return nullptr;
    for (const auto& record : m_files) {
        if (record->file.get() == file)
            return record.get();
    }
    return nullptr;
}

CSubsetFile* CFileManager::FindOpenFile(const CFileSpec& spec) const
{
    FileData* record = FindRecord(spec);
    return record ? record->file.get() : nullptr;
}

bool CFileManager::IsOpen(const CFileSpec& spec) const
{
    for (const auto& [key, file] : m_keyedFiles) {
        if (file && SamePath(file->GetFileSpec(), spec))
            return true;
    }
    return false;
}

// ---- attribute caches ----------------------------------------------------------

CAttributeCache* CFileManager::OpenAttributeCache(const CFileSpec& spec)
{
    for (const auto& cache : m_caches) {
        if (cache->IsForDirectory(spec))
            return cache.get();
    }
    auto cache = std::make_unique<CAttributeCache>(this, spec, m_attributeList);
    // A cache that is not valid is not kept, so the next call for the folder tries again.
    if (!cache->IsValid())
        return nullptr;
    m_caches.push_back(std::move(cache));
    return m_caches.back().get();
}

// Remembers the last cache used, so a run of questions about files of one folder skips the search.
// When no cache can be made the remembered one becomes null, and the next call tries again.
CAttributeCache* CFileManager::CacheFor(const CFileSpec& spec)
{
    if (m_currentCache && m_currentCache->IsForDirectory(spec))
        return m_currentCache;
    m_currentCache = OpenAttributeCache(spec);
    return m_currentCache;
}

CStr CFileManager::GetFileAttribute(const CFileSpec& spec, std::uint16_t id)
{
    CAttributeCache* cache = CacheFor(spec);
    return cache ? cache->GetAttribute(spec, id) : CStr();
}

std::int64_t CFileManager::GetFileTime(const CFileSpec& spec)
{
    CAttributeCache* cache = CacheFor(spec);
    return cache ? cache->GetLastWriteTime(spec) : 0;
}

void CFileManager::GetCachedAttributes(const CFileSpec& spec, FileAttrList& attributes)
{
    // Without a cache the caller's list stays as it was passed in.
    if (CAttributeCache* cache = CacheFor(spec))
        cache->GetAttributes(spec, attributes);
}

SCacheEntry CFileManager::GetCachedRecord(const CFileSpec& spec)
{
    SCacheEntry entry;
    CAttributeCache* cache = CacheFor(spec);
    if (!cache)
        return entry;
    FileAttrList attributes;
    cache->GetAttributes(spec, attributes);
    entry.lastWriteTime = cache->GetLastWriteTime(spec);
    // No attributes and a zero time are taken to mean that the cache does not hold the file. The
    // file name stays empty, which is what PeekUncachedFile tests.
    if (attributes.empty() && entry.lastWriteTime == 0)
        return entry;
    entry.fileName = spec.GetFileName();
    entry.attributes.SetAttributes(attributes);
    // Asked of the disk now: a file that is still cached but has since been deleted gives a filled
    // record with present 0.
    entry.present = spec.Exists() ? 1 : 0;
    return entry;
}

bool CFileManager::PeekUncachedFile(const CFileSpec& spec, CFAttrGroup& attributes, std::int64_t& lastWriteTime)
{
    // The tests run in this order so that the file is opened only when the cache lacks it and it
    // exists. The time is set only on success.
    if (!GetCachedRecord(spec).fileName.IsEmpty() || !spec.Exists() || !PeekAttributes(spec, attributes))
        return false;
    lastWriteTime = spec.GetLastWriteTime();
    return true;
}

bool CFileManager::SetCachedAttribute(const CFileSpec& spec, std::uint16_t id, const CStr& text)
{
    CAttributeCache* cache = CacheFor(spec);
    if (!cache)
        return false;
    cache->SetAttribute(spec, SFileAttr(id, text, 0));
    return true;
}

bool CFileManager::ListLibraryFolders(const CFileSpec& library, std::vector<CFileSpec>& folders)
{
    return NLibraries::EnumLibraryFolders(library, folders) == NLibraries::kOk;
}

int CFileManager::ListFolderAttributes(const CFileSpec& folderOrLibrary, FileListing& records,
                                       const FileAttrList& include, const FileAttrList& exclude, CWnd* questionOwner)
{
    // ListFolders finds the caches and this function says how each is listed. It is run before
    // ListFolders returns, so capturing the arguments by reference holds.
    return ListFolders(folderOrLibrary, records, [&](CAttributeCache& cache, FileListing& listed) {
        return cache.List(listed, include, exclude, questionOwner);
    });
}

int CFileManager::ListEveryFolderFile(const CFileSpec& folderOrLibrary, FileListing& records, CWnd* questionOwner)
{
    return ListEveryFolderFile(folderOrLibrary, records, FileAttrList(), FileAttrList(), questionOwner);
}

int CFileManager::ListEveryFolderFile(const CFileSpec& folderOrLibrary, FileListing& records,
                                      const FileAttrList& include, const FileAttrList& exclude, CWnd* questionOwner)
{
    return ListFolders(folderOrLibrary, records, [&](CAttributeCache& cache, FileListing& listed) {
        return cache.ListEveryFile(listed, include, exclude, questionOwner);
    });
}

int CFileManager::ListFolders(const CFileSpec& folderOrLibrary, FileListing& records,
                              const std::function<int(CAttributeCache&, FileListing&)>& list)
{
    if (IsShellLibrary(folderOrLibrary)) {
        std::vector<CFileSpec> folders;
        if (!ListLibraryFolders(folderOrLibrary, folders) || folders.empty())
            return CAttributeCache::ListNoFolder;
        int result = CAttributeCache::ListNoFolder;
        for (const CFileSpec& folder : folders) {
            CAttributeCache* cache = OpenAttributeCache(folder);
            // One folder without a cache ends the whole listing; records of the folders before it
            // stay in the caller's list.
            if (!cache)
                return CAttributeCache::ListNoFolder;
            // Each folder is listed into a list of its own, so that its records can be given their
            // folder before they join the others.
            FileListing listed;
            result = list(*cache, listed);
            for (SFileListingRecord& record : listed) {
                record.folder = folder.GetLocation();
                records.push_back(std::move(record));
            }
        }
        return result;
    }
    CAttributeCache* cache = OpenAttributeCache(folderOrLibrary);
    if (!cache)
        return CAttributeCache::ListNoFolder;
    // Records already in the list keep their folder: with 3 there before the call, the loop below
    // starts at index 3.
    const std::size_t first = records.size();
    const int result = list(*cache, records);
    for (std::size_t i = first; i < records.size(); ++i)
        records[i].folder = folderOrLibrary.GetLocation();
    return result;
}

bool CFileManager::PeekAttributes(const CFileSpec& spec, CFAttrGroup& attributes)
{
    // A listing only looks: a damaged file is left out of the cache without a box (the
    // listing may run inside a window's callback; the file tells its fault when opened).
    CFileErrorGathering quiet;
    // Opened for nobody, so no other holder is asked. A file that is already registered is shared,
    // not opened a second time.
    CSubsetFile* file = OpenFile(nullptr, spec, kLookOnlyMode, 1, CSubsetFile::kModeRead);
    if (!file)
        return false;
    // Copied before the release, which may delete the file. The caller's group is therefore
    // overwritten even when the errors gathered make the result false.
    attributes = file->GetAttributes();
    ReleaseFile(nullptr, file);
    // A file whose attribute block could not be read (damaged, or cut off before it) opens
    // with no attributes at all: cached so, it would be listed as a file of no identity and
    // no status. Left out, it is looked at by itself and shown damaged.
    return quiet.IsEmpty();
}

// ---- program names ---------------------------------------------------------------

void CFileManager::RegisterProgramName(std::uint16_t key, const CStr& name)
{
    std::vector<CStr>& names = m_programNames[key];
    if (Contains(names, name))
        return;
    const auto own = m_programNames.find(0);
    // The program's own name goes to the front, where GetAttributeText reads: if a key holds A and
    // the own name B is registered, the list becomes B, A and the answer B. For the very first
    // name key 0 is still empty, so it is simply appended.
    const bool isOwnName = own != m_programNames.end() && !own->second.empty() && own->second.front() == name;
    if (isOwnName)
        names.insert(names.begin(), name);
    else
        names.push_back(name);
    if (!Contains(m_knownNames, name))
        m_knownNames.push_back(name);
}

CStr CFileManager::GetAttributeText(std::uint16_t key) const
{
    const auto names = m_programNames.find(key);
    if (names != m_programNames.end() && !names->second.empty())
        return names->second.front();
    const auto own = m_programNames.find(0);
    if (own != m_programNames.end() && !own->second.empty())
        return own->second.front();
    return CStr();
}

bool CFileManager::IsFamilyProgramFile(std::uint16_t key) const
{
    // A key with no names of its own is judged by this program's name, through the fallback in
    // GetAttributeText.
    return Contains(FamilyNames(), GetAttributeText(key));
}

bool CFileManager::IsKnownProgram(const CStr& name) const
{
    // When this program belongs to the family, every name counts as known, even one never
    // registered.
    return IsFamilyProgramFile(0) || Contains(m_knownNames, name);
}

void CFileManager::SetFamilyProgramNames(std::vector<CStr> names)
{
    FamilyNames() = std::move(names);
}

const std::vector<CStr>& CFileManager::GetFamilyProgramNames()
{
    return FamilyNames();
}

// ---- keyed fallback files -------------------------------------------------------

void CFileManager::SetKeyedFile(const CFileSpec& spec, std::uint16_t key)
{
    // Kept even if the opening fails, so OpenKeyedFile can try again later from the key alone.
    m_keyedSpecs[key] = spec;
    OpenKeyedFile(key);
}

void CFileManager::OpenKeyedFile(std::uint16_t key)
{
    if (const auto held = m_keyedFiles.find(key); held != m_keyedFiles.end()) {
        CSubsetFile* file = held->second;
        if (m_fallbackFile == file)
            m_fallbackFile = nullptr;
        // Erased before DropUser, which removes entries of the file itself and would leave this
        // iterator invalid.
        m_keyedFiles.erase(held);
        if (FindRecord(file))
            DropUser(file);
    }
    const auto spec = m_keyedSpecs.find(key);
    if (spec == m_keyedSpecs.end())
        return;
    int error = 0;
    // Calls Open rather than OpenFile, so a success does not reset m_lastError and an earlier
    // reason stays readable.
    CSubsetFile* file = Open(nullptr, spec->second, 1, 1, CSubsetFile::kModeRead, error);
    if (!file && error != 0)
        m_lastError = error;
    if (file)
        m_keyedFiles[key] = file;
    // The file opened last becomes the fallback, whatever its key. After kErrorAccess the current
    // fallback, which may belong to another key, stays; after any other failure, also one without
    // a number, there is none.
    if (file || error != NSubsetFile::kErrorAccess)
        m_fallbackFile = file;
}

bool CFileManager::ReadFromFallbackFile(CFileVXI& item, std::uint16_t id)
{
    // The block list is asked first, so a section that the fallback file lacks too is refused
    // without a read. A call made while a fallback read is running ends here as well.
    if (g_readingFallback || !m_fallbackFile || !m_fallbackFile->GetBlockIds().contains(id))
        return false;
    g_readingFallback = true;
    const bool ok = m_fallbackFile->ReadItem(item, true);
    g_readingFallback = false;
    return ok;
}
