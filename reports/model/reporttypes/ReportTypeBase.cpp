#include "reports/model/reporttypes/ReportTypeBase.h"

#include <limits>
#include <pugixml.hpp>

#include "core/options/OptionFlags.h"
#include "reports/model/options/ReportPrototypes.h"
#include "reports/model/reporttypes/OldReportConverter.h"

namespace {

// Sections made through the file manager for a report type use the folder's
// attribute cache.
constexpr int kUseAttributeCache = 1;

}  // namespace

CReportTypeBase::CReportTypeBase(CCoordSubset* owner, std::uint32_t optionIndex)
    : CCoordSubset(owner), m_optionIndex(optionIndex)
{
}

CReportTypeBase::CReportTypeBase(Hub* hub, const CFileSpec& spec, int codeMode, std::uint32_t optionIndex)
    : CCoordSubset(hub, spec, codeMode, kUseAttributeCache), m_optionIndex(optionIndex)
{
}

CReportTypeBase::~CReportTypeBase()
{
    ForgetReportPrototype(this);
}

std::unique_ptr<COldReportConverter> CReportTypeBase::CreateOldConverter()
{
    return nullptr;
}

bool CReportTypeBase::IsEnabled() const
{
    // An index beyond int would wrap to a valid flag; no flag has it.
    if (m_optionIndex > static_cast<std::uint32_t>(std::numeric_limits<int>::max()))
        return false;
    return IsOptionSet(static_cast<int>(m_optionIndex));
}

void CReportTypeBase::WriteXml(CXmlElementWriter&, pugi::xml_node) const {}
