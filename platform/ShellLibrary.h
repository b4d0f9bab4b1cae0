#pragma once
// A shell library file ("*.library-ms"): the XML library description that joins several
// folders under one name, read and written here as the Windows shell keeps it. Each
// folder is a searchConnectorDescription whose simpleLocation/url holds the folder, as a
// file URL ("file:///data/samples") or a plain absolute path; one of them may carry
// isDefaultSaveLocation. Whatever else the file holds (name, icon, other locations,
// serialized shell items) is kept as it was when the file is written back.
//
// A file that is not XML, or XML that is not a library description, is refused with its
// own status; such an object cannot be saved, so a damaged or foreign file is never
// overwritten. Saving replaces the file atomically.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class ShellLibraryStatus {
    Ok,
    Unreadable,   // the file cannot be opened or read (missing, no access, a folder, too large)
    Malformed,    // not well-formed XML, or empty
    Foreign,      // XML, but no library description
    WriteFailed,  // the file could not be replaced
};

struct ShellLibraryFolder {
    std::string location;        // the url as stored
    std::filesystem::path path;  // the local folder; empty when the location names none here
    bool isDefaultSave = false;
};

class ShellLibrary {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    // Files above this size are not library descriptions (they hold a few folders).
    static constexpr std::uintmax_t kMaxFileSize = 4u * 1024u * 1024u;

    // An empty library description, ready to receive folders and be saved.
    ShellLibrary();
    ~ShellLibrary();
    ShellLibrary(ShellLibrary&&) noexcept;
    ShellLibrary& operator=(ShellLibrary&&) noexcept;

    // Replaces the contents by the file's. On failure the object holds nothing usable:
    // Save refuses with the same status.
    ShellLibraryStatus Load(const std::filesystem::path& file);
    ShellLibraryStatus LoadFromText(std::string_view xml);
    ShellLibraryStatus GetStatus() const { return m_status; }
    // Where the XML went wrong (bytes from the start) after Malformed.
    std::size_t GetErrorOffset() const { return m_errorOffset; }

    // Writes the description atomically (temporary file and rename); WriteFailed leaves
    // the file as it was.
    ShellLibraryStatus Save(const std::filesystem::path& file) const;
    // The description as UTF-8 XML text; empty when it holds nothing usable.
    std::string ToText() const;

    // The folders in the file's order.
    std::vector<ShellLibraryFolder> GetFolders() const;
    // The index of the local folder (trailing separators ignored); npos when absent.
    std::size_t FindFolder(const std::filesystem::path& folder) const;
    // Appends an absolute folder; false when it is relative or already in the library.
    bool AddFolder(const std::filesystem::path& folder);
    // Removes the folder at the index; when it was the default save folder, the first
    // remaining folder takes that role. False for an index out of range.
    bool RemoveFolderAt(std::size_t index);
    // Marks the folder at the index as the one default save folder.
    bool SetDefaultSaveFolderAt(std::size_t index);

private:
    struct Document;
    std::unique_ptr<Document> m_document;
    ShellLibraryStatus m_status = ShellLibraryStatus::Ok;
    std::size_t m_errorOffset = 0;
};

// "file://" and the percent-encoded absolute path.
std::string FolderToFileUrl(const std::filesystem::path& folder);
// The local folder a stored location names: a file URL (of this host) or a plain absolute
// path; empty for anything else (known-folder ids, drive-letter and network paths).
std::filesystem::path LocationToFolder(std::string_view location);

}  // namespace platform
