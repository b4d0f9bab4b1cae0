#pragma once
// CReplacementFile: a file written piece by piece that replaces its target only when it
// is whole. The bytes go to a temporary file beside the target (MakeTempFile); Commit
// renames it over the target (CommitTempFile); a file not committed (a cancelled or failed
// write) is removed and the target stays as it was. A long export goes this way, so that
// its memory does not grow with what it writes.

#include <filesystem>
#include <fstream>

namespace platform {

class CReplacementFile {
public:
    explicit CReplacementFile(const std::filesystem::path& target);
    ~CReplacementFile();
    CReplacementFile(const CReplacementFile&) = delete;
    CReplacementFile& operator=(const CReplacementFile&) = delete;

    // False when no temporary file could be made beside the target.
    bool IsOpen() const { return m_out.is_open(); }
    // Seekable: a writer may go back to fill in a length.
    std::ostream& Stream() { return m_out; }
    // The file replaces the target; false (the target as it was, no temporary left) when
    // anything written failed or the rename did.
    bool Commit();

private:
    std::filesystem::path m_target;
    std::filesystem::path m_temp;
    std::ofstream m_out;
};

}  // namespace platform
