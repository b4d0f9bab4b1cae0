#pragma once
// The problem-diagnostic package: one zip archive (deflate, no password) of flat entries
// for the maker's service. Every source is read when it is added, so what the archive
// holds is what the files held then, and a source that cannot be read is named to the
// caller instead of being dropped without a word.

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/files/FileSpec.h"
#include "core/text/Str.h"

// The entry name of a source: its name and extension with '/', '\' and ':' made '_', never
// "." or ".."; a name already used (compared without regard to case) gets " (2)",
// " (3)" ... before its extension. The name is added to used.
CStr PackageEntryName(const CStr& fileName, std::set<std::string>& used);

// A settings file's bytes (UTF-8, or UTF-16LE with its mark) with the value of every key
// whose name holds "password", "token" or "secret" or ends in "key" (any case) emptied;
// everything else as it was.
std::string SettingsWithoutSecrets(const std::string& bytes);

// The user information: UTF-16LE with its mark, each line a label and its value, lines
// ended by a single line feed.
std::string UserInformationBytes(const std::array<CStr, 6>& labels, const std::array<CStr, 6>& values);

// Every carriage-return/line-feed pair made a single line feed.
CStr ToLineFeeds(const CStr& text);

// A new GUID in its registry form ("{8-4-4-4-12}", upper-case hexadecimal).
CStr MakeGuidText();

class CProblemPackageWriter {
public:
    // Nothing is written until Close.
    explicit CProblemPackageWriter(const CFileSpec& archive);
    ~CProblemPackageWriter();
    CProblemPackageWriter(const CProblemPackageWriter&) = delete;
    CProblemPackageWriter& operator=(const CProblemPackageWriter&) = delete;

    // Adds the bytes under the source's entry name.
    void AddBytes(const CStr& fileName, std::string bytes);
    // Reads the file and adds it under its own name (or entryName when given); a file that
    // cannot be read is remembered as missing.
    void AddFile(const CFileSpec& source, const CStr& entryName = CStr());
    // A file the user chose, as the file selector names it: a folder and, after its last
    // '/', one file name taken as it stands (a '\' in it is part of the name, as on any
    // Linux file system), so the file read is always in that folder.
    void AddChosenFile(const CStr& path);
    // Writes the archive; false when it could not be written (nothing is left then).
    bool Close();

    // The entry names in order, and the sources that could not be read.
    const std::vector<CStr>& GetEntries() const { return m_names; }
    const std::vector<CStr>& GetMissing() const { return m_missing; }

private:
    CFileSpec m_archive;
    std::set<std::string> m_used;
    std::vector<CStr> m_names;
    std::vector<std::string> m_contents;
    std::vector<CStr> m_missing;
};

// What one package holds, in entry order: the user information (written as
// "UserInformation.TXT" in the hardware folder while the package is made), the chosen
// files, the main settings file without its secrets, the unit's information file, its
// current log file and its calibration file (packed from a copy named by a new GUID).
struct SProblemPackage {
    CFileSpec hardwareFolder;
    std::array<CStr, 6> labels;
    std::array<CStr, 6> values;
    std::vector<CStr> files;  // full paths as the file selector gives them
    CFileSpec settingsFile;
    CFileSpec infoFile;
    CFileSpec logFile;
    CFileSpec calibrationFile;
};

// The user-information file of a package in the hardware folder.
CFileSpec UserInformationFile(const CFileSpec& hardwareFolder);

// Writes the archive; false when it could not be written. missing receives the sources
// that could not be added. Nothing of the package is left in the hardware folder.
bool WriteProblemPackage(const SProblemPackage& package, const CFileSpec& archive, std::vector<CStr>& missing);
