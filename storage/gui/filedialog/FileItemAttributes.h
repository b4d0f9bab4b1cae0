#pragma once
// The identity (attribute 0) and status (attribute 3) of the files the file dialog shows,
// for its item filter and its columns. A folder with an attribute cache (or the folder the
// selection starts in, which gets one) is read through the file manager's cache once the
// dialog has prepared it: brought the cache up to date with the files on disk, which for a
// first build asks every 101 files whether to go on. The dialog prepares a folder from its
// own handlers, never from the model's callbacks, which only read: while a folder waits
// for its preparation its files are not known yet, and the files of folders not prepared
// (and files the cache does not hold: in use, or not walked after a No) are read from
// their own header and attribute block, which asks nothing. Browsing a folder never leaves
// a cache database behind in it.

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

#include "core/files/FileSpec.h"
#include "core/text/Str.h"

class CWnd;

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
    bool waiting = false;    // its folder waits for its preparation: nothing is known yet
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

    // What the model's callbacks read: asks nothing and walks no folder.
    const SItemAttributes& Get(const CFileSpec& file);
    // A file whose name holds a backslash, by its path as the folder lists it: one file
    // name on this system, which a file specification would read as a path into another
    // folder. Read from the file's own header, never through a cache.
    const SItemAttributes& GetByListedPath(const std::string& path);

    // The dialog is about to list the folder: its files wait for Prepare (one folder at a
    // time; another folder held replaces it).
    void Hold(const CStr& location);
    void Release(const CStr& location);
    bool IsWaiting(const CStr& location) const;
    // Brings the folder's cache up to date (when it has one or is the start folder) and
    // reads its files afresh from then on; its files wait while it runs. The walk may ask
    // the user (over owner): call it from a handler of the dialog's own, never from a
    // model callback. Asked for again from inside its own question, it prepares that
    // folder once the running preparation has ended, walking no folder inside another.
    void Prepare(const CStr& location, CWnd* owner);

private:
    struct SFolder {
        bool cached = false;
        std::unordered_map<std::u16string, SItemAttributes> files;
    };

    SFolder& FolderOf(const CStr& location);
    void BuildFolder(const CStr& location, CWnd* owner);

    CStr m_cachedFolder;
    std::map<std::u16string, SFolder> m_folders;
    std::map<std::string, SItemAttributes> m_listed;
    CStr m_held;       // listed soon, prepared then
    CStr m_preparing;  // its cache is being brought up to date
    CStr m_next;       // asked for while another was being prepared
};
