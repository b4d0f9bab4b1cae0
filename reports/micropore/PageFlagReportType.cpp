/*
 * Checks that there is data to report on and moves the page flag between the object and its stored
 * record, for report types that only write one optional page.
 */
#include "reports/micropore/PageFlagReportType.h"

#include <istream>
#include <ostream>

#include "core/data/MemberOffset.h"
#include "core/io/BinaryIO.h"
#include "reports/framework/isodata/GADList.h"

CPageFlagReportType::CPageFlagReportType(CCoordSubset* owner, std::uint32_t optionIndex)
    : CReportType(owner, optionIndex)
{
}

CPageFlagReportType::CPageFlagReportType(Hub* hub, const CFileSpec& spec, int codeMode, std::uint32_t optionIndex)
    : CReportType(hub, spec, codeMode, optionIndex)
{
}

std::uint32_t CPageFlagReportType::PageFlagOffset(const CPageFlagReportType& type)
{
    return MemberOffset(type, type.m_pageFlag);
}

bool CPageFlagReportType::DoInitReport(GADList& isotherms, unsigned int count)
{
    if (count == 0 || isotherms.GetCount() == 0) {
        ErrorNoSampleData();
        return false;
    }
    return true;
}

std::uint16_t CPageFlagReportType::ReadFlag(std::istream& in)
{
    // Read into a local first, so a failed read leaves m_pageFlag at its earlier value, which is 1
    // in a new object.
    std::int16_t flag = 0;
    if (!ReadLE(in, flag))
        return 0;
    m_pageFlag[0] = flag;
    return StreamOk(in);
}

std::uint16_t CPageFlagReportType::WriteBody(std::ostream& out) const
{
    // Writes the flag only; its two bytes and the version byte make up the 3 of kStoredSize.
    WriteLE(out, m_pageFlag[0]);
    return StreamOk(out);
}
