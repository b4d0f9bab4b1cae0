#pragma once
// CFileSelectorInfo: the directory record of one directory category. It remembers in
// the settings file (in its own section, e.g. "SampleDirectoryInfo") the category's
// last directory, the status filter and the sort column of its file lists, so that
// each category reopens where the user left it. On loading it also decides where the
// category's files live when the stored directory is missing or lies outside the
// area that restricted accounts may reach (it never creates a directory).
//
// The file subsystem owns the records; selectors point to them. A record may name a
// shell library file instead of a directory: it then keeps that location.

#include <cstdint>

#include "core/files/FileSpec.h"
#include "core/text/Str.h"

class CIniFile;

class CFileSelectorInfo {
public:
    static constexpr std::int32_t kDefaultMessage = 1566;

    // The empty record: no section, no location, message 0.
    CFileSelectorInfo();
    // location = the sub-directory (relative until loaded) with the pattern as its
    // name and extension; sort column 0 and sort-ascending 0.
    CFileSelectorInfo(const CStr& section, const CStr& subDirectory, const CStr& pattern,
                      std::uint32_t statusFilter, std::int32_t message);

    // Reads "Status", "SortColumn", "SortAscending" and "Directory" (default: the data
    // root and the sub-directory) from the record's section, then settles the
    // directory (EnsureDirectory) and stores it.
    void Load(const CIniFile& settings);
    // The same, with "Status" and "Directory" read from the alternate settings file.
    void LoadFromAlternate(const CIniFile& alternate, const CIniFile& settings);
    // Writes the four keys; a record without a section writes nothing (false).
    bool Save(CIniFile& settings) const;

    // The library file when the record names a shell library, else its directory.
    CStr GetLocation() const;
    // Sets the directory, except on the shared empty record and on a library record.
    void StoreDirectory(const CStr& directory);
    // Takes the path as location when it names a shell library; nothing otherwise.
    void SetLibraryPath(const CStr& path);
    bool IsLibrary() const;

    const CStr& GetSection() const { return m_section; }
    const CFileSpec& GetLocationSpec() const { return m_location; }
    const CStr& GetSubDirectory() const { return m_subDirectory; }
    std::uint32_t GetStatusFilter() const { return m_statusFilter; }
    void SetStatusFilter(std::uint32_t filter) { m_statusFilter = filter; }
    // The message shown for a missing directory (kDefaultMessage when 0).
    std::int32_t GetMessage() const { return m_message == 0 ? kDefaultMessage : m_message; }
    // Negative: descending (as the list field keeps it).
    std::int32_t GetSortColumn() const { return m_sortColumn; }
    void SetSortColumn(std::int32_t column) { m_sortColumn = column; }
    std::int32_t GetSortAscending() const { return m_sortAscending; }
    void SetSortAscending(std::int32_t ascending) { m_sortAscending = ascending != 0 ? 1 : 0; }

    // Same section, location, status filter and message (sorting and sub-directory
    // are not compared).
    bool operator==(const CFileSelectorInfo& other) const;

private:
    void Settle(const CStr& directory);

    CStr m_section;
    CFileSpec m_location;
    std::uint32_t m_statusFilter = 0;
    std::int32_t m_message = 0;
    std::int32_t m_sortColumn = 0;
    std::int32_t m_sortAscending = 0;
    CStr m_subDirectory;
};

// The shared empty directory record: the answer for a category or file type without a
// record (no section, no sub-directory, pattern "*.*", status filter 0, message 1944).
CFileSelectorInfo& GetEmptySelectorInfo();

// The folder below which the categories' default sub-directories lie, ending with '/':
// the restricted data root with restricted accounts on (option flag 8), else the
// program folder.
CStr GetDataRoot();
// True with restricted accounts off; otherwise whether the full path contains the
// program folder or the restricted data root.
bool IsInAllowedArea(const CFileSpec& spec);
// Keeps spec's directory when it exists and lies in the allowed area. Otherwise warns
// with the message (1566 when 0) naming the directory, and the directory becomes the
// program folder with the sub-directory, or the program folder itself when that is
// missing too.
void EnsureDirectory(CFileSpec& spec, std::int32_t message, const CStr& subDirectory);
// An existing file with the extension "library-ms" (any case).
bool IsWindowsLibrary(const CFileSpec& spec);
