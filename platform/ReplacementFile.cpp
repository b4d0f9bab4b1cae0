/*
 * Writes to a temporary file and swaps it in on Commit, with an empty m_temp meaning there is
 * nothing left to clean up.
 */
#include "platform/ReplacementFile.h"

#include <system_error>

#include "platform/AtomicFile.h"

namespace platform {

CReplacementFile::CReplacementFile(const std::filesystem::path& target) : m_target(target)
{
    m_temp = MakeTempFileFor(target);
    if (!m_temp.empty())
        m_out.open(m_temp, std::ios::binary | std::ios::trunc);
}

CReplacementFile::~CReplacementFile()
{
    if (m_temp.empty())
        return;
    m_out.close();
    std::error_code ignored;
    std::filesystem::remove(m_temp, ignored);
}

bool CReplacementFile::Commit()
{
    if (m_temp.empty())
        return false;
    // Closing flushes the last buffered bytes, so the stream's state is final only after it;
    // checking earlier could commit a truncated file.
    m_out.close();
    if (m_out.fail()) {
        std::error_code ignored;
        std::filesystem::remove(m_temp, ignored);
        m_temp.clear();
        return false;
    }
    const bool committed = CommitTempFile(m_temp, m_target);
    m_temp.clear();  // CommitTempFile removes it when it fails
    return committed;
}

}  // namespace platform
