#include "storage/subset/FileErrorGathering.h"

#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "storage/subset/FAttrSubset.h"
#include "storage/subset/FileErrorText.h"

namespace {

// A file whose list entry (identity, status, description) could not be read (path).
constexpr unsigned kListEntryUnreadable = 38403;

CFileErrorGathering*& Innermost()
{
    static CFileErrorGathering* innermost = nullptr;
    return innermost;
}

}  // namespace

CFileErrorGathering::CFileErrorGathering() : m_outer(Innermost()), m_active(true)
{
    Innermost() = this;
}

CFileErrorGathering::~CFileErrorGathering()
{
    End();
}

CFileErrorGathering* CFileErrorGathering::Current()
{
    return Innermost();
}

void CFileErrorGathering::Add(int code, const CFileSpec& file, std::uint16_t block)
{
    m_errors.push_back({code, file, block});
}

bool CFileErrorGathering::AllAbout(std::uint16_t block) const
{
    for (const SError& error : m_errors)
        if (error.block != block)
            return false;
    return true;
}

void CFileErrorGathering::End()
{
    if (!m_active)
        return;
    m_active = false;
    // Taken out of the chain, wherever it stands in it.
    if (Innermost() == this) {
        Innermost() = m_outer;
        return;
    }
    for (CFileErrorGathering* inner = Innermost(); inner != nullptr; inner = inner->m_outer) {
        if (inner->m_outer == this) {
            inner->m_outer = m_outer;
            return;
        }
    }
}

void CFileErrorGathering::ShowFirst() const
{
    if (m_errors.empty())
        return;
    const SError& first = m_errors.front();
    // The file's other blocks are its documents' sections, which name themselves; the
    // attribute block is the file layer's own, and an error number would tell a user
    // nothing of what is missing.
    if (first.block == CFAttrSubset::kBlockId && !first.file.GetFullPath().IsEmpty())
        CLogMessage().Warning(CStr(LoadFormat(kListEntryUnreadable) % first.file.GetFullPath().ToWide()));
    else
        ShowFileError(first.code, first.file);
}
