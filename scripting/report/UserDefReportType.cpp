#include "scripting/report/UserDefReportType.h"

#include <utility>

#include "scripting/udr/UDRState.h"

CUserDefReportType::CUserDefReportType(std::shared_ptr<SUDRState> state) : m_state(std::move(state)) {}

CUserDefReportType::~CUserDefReportType() = default;

CStr CUserDefReportType::GetConfigTitle(int index) const
{
    if (index < 0 || index >= kUDRConfigCount || !m_state)
        return CStr(NGasAds::SUDRConfig::kDefaultTitleText);
    const std::shared_ptr<SUDRConfigBase> config = m_state->GetConfigs()[static_cast<std::size_t>(index)];
    return config ? config->title : CStr(NGasAds::SUDRConfig::kDefaultTitleText);
}
