#include "scripting/report/UDRType.h"

#include <istream>
#include <ostream>

#include "core/text/Format.h"
#include "reports/model/reporttypes/LegacyReportTitles.h"
#include "scripting/udr/UDRState.h"

namespace NGasAds {

namespace {

// The state is made before either base so that both share it.
std::shared_ptr<SUDRGasAdsState> MakeState()
{
    return std::make_shared<SUDRGasAdsState>(SUDRGasAdsState::kScriptCapacity);
}

}  // namespace

CUDRType::CUDRType(CCoordSubset* owner, std::uint32_t optionIndex)
    : CUserDefReportType(MakeState()), CReportType(owner, optionIndex),
      m_state(std::static_pointer_cast<SUDRGasAdsState>(GetStateShared()))
{
    SetDefaults();
    Open();
}

CUDRType::CUDRType(Hub* hub, const CFileSpec& spec, int codeMode, std::uint32_t optionIndex)
    : CUserDefReportType(MakeState()), CReportType(hub, spec, codeMode, optionIndex),
      m_state(std::static_pointer_cast<SUDRGasAdsState>(GetStateShared()))
{
    SetDefaults();
    Open();
}

CUDRType::~CUDRType() = default;

CStr CUDRType::GetName() const { return CStr(kNameText); }
CStr CUDRType::GetTypeName() const { return CStr(u"GasLibUserDefReportType"); }
CStr CUDRType::GetOptionsTitle() const { return CStr(kOptionsTitleText); }

CStr CUDRType::GetInteractivePageName(int index)
{
    if (index < 0 || index >= kUDRConfigCount || !m_state->configs[static_cast<std::size_t>(index)]->HasDefaultTitle())
        return GetConfigTitle(index);
    return CStr(LoadFormat(kUntitledPageFormat) % (index + 1));
}

bool CUDRType::OffersInteractivePage(int index)
{
    return index >= 0 && index < kUDRConfigCount && m_state->configs[static_cast<std::size_t>(index)]->enabled != 0;
}

CReportType* CUDRType::CreateInstance(CCoordSubset* owner) const { return new CUDRType(owner, GetOptionIndex()); }

int CUDRType::GetPageCount() const { return UDROutputCount(m_state->outputs) + (HasErrors() ? 1 : 0); }

bool CUDRType::IsErrorPage(int page) const { return HasErrors() && page == UDROutputCount(m_state->outputs); }

CStr CUDRType::GetPageTitle(int page) const
{
    if (IsErrorPage(page))
        return GetOptionsTitle() + CStr(kErrorPageTitle);
    return UDROutputDisplayName(m_state->outputs, page);
}

void CUDRType::SetDefaults()
{
    for (const std::shared_ptr<CUDRSubReport>& output : m_state->outputs)
        output->Clear();
    for (const std::shared_ptr<SUDRConfig>& config : m_state->configs)
        config->SetDefaults();
    m_state->scripts->SetDefaults();
    GetPressureRange()->Set(0.0, 1.0, 1);
    m_reportKeys.clear();
}

std::size_t CUDRType::GetStoredSize() const
{
    std::size_t size = 1 + m_state->scripts->GetStoredSize();
    for (const std::shared_ptr<SUDRConfig>& config : m_state->configs)
        size += config->GetStoredSize();
    return size;
}

// A nested record that is refused leaves the stream inside it: the whole record is
// refused then, with the defaults, rather than keeping half of it.
std::uint16_t CUDRType::ReadBody(std::istream& in)
{
    bool read = GetVersionMember() >= kVersion || SkipLegacyReportTitles(in);
    for (const std::shared_ptr<SUDRConfig>& config : m_state->configs)
        read = read && config->Read(in) != 0;
    read = read && m_state->scripts->Read(in) != 0;
    if (!read) {
        SetDefaults();
        in.setstate(std::ios::failbit);
        return 0;
    }
    return StreamOk(in);
}

std::uint16_t CUDRType::WriteBody(std::ostream& out) const
{
    for (const std::shared_ptr<SUDRConfig>& config : m_state->configs)
        config->Write(out);
    m_state->scripts->Write(out);
    return StreamOk(out);
}

}  // namespace NGasAds
