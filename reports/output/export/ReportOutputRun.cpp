#include "reports/output/export/ReportOutputRun.h"

#include <string>

#include "core/text/Format.h"

namespace {

CReportOutputRun*& CurrentRunSlot()
{
    static CReportOutputRun* current = nullptr;
    return current;
}

}  // namespace

CReportOutputRun::CReportOutputRun()
{
    CReportOutputRun*& current = CurrentRunSlot();
    m_joined = current != nullptr;
    if (!m_joined)
        current = this;
}

CReportOutputRun::~CReportOutputRun()
{
    if (!m_joined)
        CurrentRunSlot() = nullptr;
}

CReportOutputRun* CReportOutputRun::Current()
{
    return CurrentRunSlot();
}

bool CReportOutputRun::Taken(const CFileSpec& file) const
{
    for (const SClaim& claim : m_claims)
        if (claim.taken == file)
            return true;
    return false;
}

namespace {

// "A 1.5 (2)": the name a second source of one output takes.
constexpr unsigned int kNumberedName = 39952;

}  // namespace

CFileSpec CReportOutputRun::Claim(const CFileSpec& file, const CFileSpec& source)
{
    for (const SClaim& claim : m_claims)
        if (claim.source.GetFullPath() == source.GetFullPath() && claim.asked.GetFullPath() == file.GetFullPath())
            return claim.taken;
    CFileSpec claimed = file;
    // File names compare without regard to case, as CFileSpec compares them: "a.TXT" and
    // "A.TXT" of two sources get two names on any disk.
    for (unsigned number = 2; Taken(claimed); ++number) {
        claimed = file;
        claimed.SetNameFromPath(CStr(LoadFormat(kNumberedName) % file.GetName() % number));
    }
    m_claims.push_back({file, source, claimed});
    return claimed;
}

CFileSpec ClaimReportOutputFile(const CFileSpec& file, const CFileSpec& source)
{
    CReportOutputRun* run = CReportOutputRun::Current();
    return run != nullptr ? run->Claim(file, source) : file;
}
