#include "storage/subset/FileErrorGathering.h"

#include "core/log/LogMessage.h"

namespace {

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

void CFileErrorGathering::Add(int code, const CFileSpec& file)
{
    m_errors.push_back({code, file});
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
    if (!m_errors.empty())
        CLogMessage().FileError(m_errors.front().code, m_errors.front().file);
}
