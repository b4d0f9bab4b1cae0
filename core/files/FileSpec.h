#pragma once
// CFileSpec: the value that names one file, one directory or one wildcard
// pattern. The path is kept split into directory, name and extension, with the
// composites (full path, location, file name) rebuilt after every change so
// callers read whichever form they need without parsing.
//
// Paths use '/' as their one separator. There are no drives on this system: the
// drive part is kept for the callers that ask for it and is always empty; what
// makes a path absolute is the leading '/' of its directory. Backslashes in a
// text (references written by the Windows versions of the program) become '/',
// and a leading drive letter before a separator ("C:\data\x.smp") is dropped,
// so such a reference names the same absolute path on this system. Names are
// kept as written; extensions compare without regard to case.
//
// File-system errors never leave this class: they are written to the message
// log and turn into false or 0.

#include <cstddef>
#include <cstdint>
#include <iosfwd>

#include "core/data/DataContainer.h"
#include "core/text/Str.h"

class CFileSpec : public CBaseDataContainer {
public:
    CFileSpec();
    CFileSpec(const CStr& path);
    CFileSpec(const wchar_t* path);  // null gives the empty specification
    CFileSpec(const CFileSpec& other);
    ~CFileSpec() override;

    // Each re-parses the text (a copy re-parses the other's full path).
    CFileSpec& operator=(const CFileSpec& other);
    CFileSpec& operator=(const CStr& path);
    CFileSpec& operator=(const wchar_t* path);

    // The shared empty specification; operations that take an optional
    // specification default to it.
    static const CFileSpec& Empty();

    // Parts and composites.
    const CStr& GetFullPath() const { return m_fullPath; }
    const CStr& GetDrive() const { return m_drive; }          // always empty here
    const CStr& GetDirectory() const { return m_directory; }  // "/data/sub/", "/" or empty
    const CStr& GetName() const { return m_name; }
    const CStr& GetExtension() const { return m_extension; }  // ".smp" or empty
    const CStr& GetLocation() const { return m_location; }    // drive + directory
    const CStr& GetFileName() const { return m_fileName; }    // name + extension
    bool IsUNC() const { return false; }                      // no network roots here

    // Setters; each rebuilds the composites.
    void SetPath(const CStr& path);
    void SetDirectory(const CStr& text);      // the whole text is a directory, unless it holds a wildcard
    void SetDirectoryOnly(const CStr& text);  // same here, as there is no drive to keep
    void SetFileName(const CStr& text);       // name and extension; "*.EMF" gives "*" and ".EMF"
    void SetName(const CStr& text);           // the stem of the text
    void SetExtension(const CStr& text);      // "SMP" and "*.SMP" both give ".SMP"
    CStr SetNameFromPath(const CStr& text);   // the last element, dots included, becomes the name
    CStr SetFileNameFromPath(const CStr& text);
    void Clear();
    // Completes a partial specification (a stored relative reference) from base:
    // an empty one becomes base, a relative directory is taken from base's
    // directory with "." and ".." resolved, a missing directory is base's.
    void ResolveFrom(const CFileSpec& base);

    // Queries without file-system access.
    bool IsEmpty() const { return m_fullPath.IsEmpty(); }
    bool IsAbsolute() const;  // the directory begins at the root
    bool HasWildcard() const;
    bool IsFullyQualified() const;  // absolute, name and extension set, no wildcard
    CStr GetExtensionNoDot() const;
    bool HasSameExtension(const CFileSpec& other) const;
    bool HasExtensionOf(const CStr& pathOrPattern) const;  // e.g. "*.library-ms"
    bool MatchesPattern(const CFileSpec& pattern) const;
    // The full path shortened for display to at most maxChars characters: an
    // ellipsis replaces the middle, the file name is kept as long as it fits.
    CStr GetCompactPath(int maxChars) const;

    // Same full path ignoring case; the ordering is CStr's, case-sensitive, so
    // two specifications differing in case are equal yet distinct map keys.
    bool operator==(const CFileSpec& other) const;
    bool operator!=(const CFileSpec& other) const { return !(*this == other); }
    bool operator<(const CFileSpec& other) const;

    // File-system operations.
    bool Exists() const;           // a file or directory at a fully named, wildcard-free path
    bool DirectoryExists() const;  // the location is an existing directory
    bool DriveExists() const;      // an absolute path whose root exists
    // An existing file when it may be written (with tryOpen: and opened for appending);
    // a new file when its folder exists and may be written.
    bool IsWritable(bool tryOpen) const;
    bool MakeDirectory() const;    // one level: the parent must exist
    bool Delete() const;
    std::int64_t GetLastWriteTime() const;  // seconds since 1970 UTC; 0 when nothing exists
    std::int64_t GetDirectoryTime() const;
    // Creates a unique empty file "<prefix>XXXXXX.TMP" in directory (the system's
    // temporary folder when empty; prefix "orx" when empty) and names it.
    bool MakeTempFile(CStr directory = CStr(), CStr prefix = CStr());

    // Stored form: marker 0xE0, u16 form 1, the full path as a stored CStr. The
    // Windows versions' 80-byte ANSI field is read as well.
    void SetDefaults() override;
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

private:
    void Rebuild();

    CStr m_fullPath;
    CStr m_drive;
    CStr m_directory;
    CStr m_name;
    CStr m_extension;
    CStr m_location;
    CStr m_fileName;
};

// True when a path's status is neither an error nor "not found".
bool PathExists(const CStr& path);

// Matches one part (name or extension) against a pattern part: true when either
// is empty or the pattern begins with '*'; without a '*' the upper-cased texts
// must be equal; otherwise the characters before the first '*' must agree as
// far as the text goes. '?' is an ordinary character.
bool MatchWildcardPart(const CStr& text, const CStr& pattern);
