#pragma once
// CIniFile: the access object for a settings file in the private-profile form
// (sections in square brackets, "key=value" lines). It keeps no copy of the
// file: every read sees the file as it is now and every write goes straight to
// it, so copies of the program sharing one settings file see each other's
// changes at once. A missing file reads as empty: every read gives its default.

#include "core/files/FileSpec.h"
#include "core/text/Str.h"

class CIniFile {
public:
    // The two sections addressed by index.
    enum Section { Public = 0, Private = 1 };

    // Records whether the file exists now (for information only).
    explicit CIniFile(const CFileSpec& file);

    const CFileSpec& GetFileSpec() const { return m_file; }
    bool Existed() const { return m_exists; }
    // The settings file's folder, ending with '/'.
    CStr GetDirectory() const { return m_file.GetLocation(); }

    // At most size - 1 characters of the value; defaultValue when the key is
    // missing. A key present with an empty value reads empty.
    void GetString(const CStr& section, const CStr& key, CStr& out, int size,
                   const CStr& defaultValue = CStr()) const;
    void GetString(int section, const CStr& key, CStr& out, int size, const CStr& defaultValue = CStr()) const;

    // The value's leading decimal integer (0 when it has none); defaultValue
    // when the key is missing or its value is empty.
    void GetInt(const CStr& section, const CStr& key, int& out, int defaultValue) const;
    void GetInt(int section, const CStr& key, int& out, int defaultValue) const;

    // The value (at most 63 characters) as a decimal number with a point
    // whatever the user's locale; defaultValue when it is missing or empty, 0
    // when it does not begin with a decimal number (hexadecimal, "inf" and
    // "nan" included).
    void GetDouble(const CStr& section, const CStr& key, double& out, double defaultValue) const;

    // Writing creates the file, the section and the key when they are missing.
    bool WriteString(const CStr& section, const CStr& key, const CStr& value);
    void WriteString(int section, const CStr& key, const CStr& value);
    void WriteInt(const CStr& section, const CStr& key, int value);
    void WriteInt(int section, const CStr& key, int value);

    // Removes every key of the section; the section stays, empty.
    void ClearSection(const CStr& section);
    // Exchanges the keys and values of two sections, whatever their length
    // (comment and blank lines are not carried over). Should the second write
    // fail, the first section gets its own lines back.
    void SwapSections(const CStr& first, const CStr& second);

    // "public" for 0, "private" for 1; empty for any other index.
    static CStr SectionName(int section);

private:
    CFileSpec m_file;
    bool m_exists = false;
};
