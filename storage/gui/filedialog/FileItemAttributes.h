#pragma once
// The identity (attribute 0) and status (attribute 3) of the files the file dialog shows,
// for its item filter and its columns. A folder with an attribute cache (or the folder the
// selection starts in, which gets one) is read through the file manager's cache, refreshed
// once when the folder is first asked about; the files of other folders, and files the
// cache does not hold (in use, say), are read from their own header and attribute block.
// Browsing a folder never leaves a cache database behind in it.

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

#include "core/files/FileSpec.h"
#include "core/text/Str.h"

struct SItemAttributes {
    // What is wrong with a file that is there but cannot be read as a data file: not one
    // at all, its list of parts unreadable, or only its own list entry (identity, status,
    // description) unreadable, which leaves its parts to be read when it is opened.
    // A file of one of the program's kinds that are not data files (a calibration saved
    // under a sample's name) is no data file either, but not damaged: it is named.
    enum EDamage { kNotDamaged, kNotDataFile, kPartsUnreadable, kListEntryUnreadable, kOtherProgramFile };

    CStr identity;
    CStr statusText;         // attribute 3 as stored
    bool known = false;      // the file's attributes were read: it is a data file
    bool hasStatus = false;  // the file carries attribute 3
    EDamage damage = kNotDamaged;
    unsigned otherKindName = 0;  // kOtherProgramFile: string id of what it is ("a calibration file")
    unsigned otherKindMark = 0;  // kOtherProgramFile: string id of its list mark

    // The status number: attribute 3 as a decimal number, so 0 for a data file that
    // carries no status (adsorptive and parameter files have none); 255 for a file whose
    // attributes cannot be read (no status known at all).
    std::uint32_t GetStatus() const;
};

class CFileItemAttributes {
public:
    // cachedFolder: a folder whose cache may be made when it has none (a location ending '/').
    explicit CFileItemAttributes(const CStr& cachedFolder = CStr());

    const SItemAttributes& Get(const CFileSpec& file);
    // A file whose name holds a backslash, by its path as the folder lists it: one file
    // name on this system, which a file specification would read as a path into another
    // folder. Read from the file's own header, never through a cache.
    const SItemAttributes& GetByListedPath(const std::string& path);
    // The folder's files are read afresh at the next question.
    void ForgetFolder(const CStr& location);
    void Clear()
    {
        m_folders.clear();
        m_listed.clear();
    }

private:
    struct SFolder {
        bool cached = false;
        std::unordered_map<std::u16string, SItemAttributes> files;
    };

    SFolder& FolderOf(const CStr& location);

    CStr m_cachedFolder;
    std::map<std::u16string, SFolder> m_folders;
    std::map<std::string, SItemAttributes> m_listed;
};
