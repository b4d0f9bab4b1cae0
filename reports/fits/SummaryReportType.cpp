#include "reports/fits/SummaryReportType.h"

#include <istream>
#include <ostream>

namespace {

constexpr double kDefaultVolumePressure = 0.95;

}  // namespace

CSummaryReportType::CSummaryReportType(CCoordSubset* owner, std::uint32_t optionIndex)
    : CReportType(owner, optionIndex)
{
    SetDefaults();
}

CSummaryReportType::~CSummaryReportType() = default;

CStr CSummaryReportType::GetName() const
{
    return CStr(kNameText);
}

CStr CSummaryReportType::GetTypeName() const
{
    return CStr(u"SummaryReportType");
}

CStr CSummaryReportType::GetOptionsTitle() const
{
    return CStr(kTitleText);
}

CReportType* CSummaryReportType::CreateInstance(CCoordSubset* owner) const
{
    return new CSummaryReportType(owner, GetOptionIndex());
}

bool CSummaryReportType::SetSinglePointPressure(int which, double pressure)
{
    if (which < AdsorptionVolume || which > SurfaceArea)
        return false;
    m_pressures[which] = {pressure, pressure};
    return true;
}

double CSummaryReportType::GetSinglePointPressure(int which) const
{
    if (which == DesorptionVolume || which == SurfaceArea)
        return m_pressures[which].used;
    return m_pressures[AdsorptionVolume].used;
}

double CSummaryReportType::GetSinglePointOption(int which) const
{
    if (which == DesorptionVolume || which == SurfaceArea)
        return m_pressures[which].option;
    return m_pressures[AdsorptionVolume].option;
}

void CSummaryReportType::ClearSinglePointPressure()
{
    m_pressures[SurfaceArea] = {0.0, 0.0};
}

void CSummaryReportType::SetDefaults()
{
    m_pressures[AdsorptionVolume] = {kDefaultVolumePressure, kDefaultVolumePressure};
    m_pressures[DesorptionVolume] = {kDefaultVolumePressure, kDefaultVolumePressure};
    m_pressures[SurfaceArea] = {0.0, 0.0};
}

std::uint16_t CSummaryReportType::ReadBody(std::istream& in)
{
    in.setstate(std::ios::failbit);
    return 0;
}

std::uint16_t CSummaryReportType::WriteBody(std::ostream& out) const
{
    out.setstate(std::ios::failbit);
    return 0;
}
