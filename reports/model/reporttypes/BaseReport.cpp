/*
 * Resets and stores a sub-report's switch; the name is neither saved nor reset.
 */
#include "reports/model/reporttypes/BaseReport.h"

#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"

CBaseReport::CBaseReport() : m_name(u"ERROR")
{
}

CBaseReport::CBaseReport(const CStr& name) : m_name(name)
{
}

CBaseReport::~CBaseReport() = default;

void CBaseReport::SetDefaults()
{
    m_selected = 1;
}

std::uint16_t CBaseReport::ReadBody(std::istream& in)
{
    // Reading into a local first leaves the switch unchanged when the value cannot be read.
    std::uint16_t selected = 0;
    if (!ReadLE(in, selected))
        return 0;
    m_selected = selected;
    return StreamOk(in);
}

std::uint16_t CBaseReport::WriteBody(std::ostream& out) const
{
    WriteLE(out, m_selected);
    return StreamOk(out);
}
