/*
 * Implements a step that keeps the user's choices itself and leaves everything specific to an
 * instrument to a shared, constant configuration. Reading, writing, sizing and record output are
 * forwarded to that configuration, which must exist before the step is built because the
 * constructor already asks it for the valve list. Clones copy the choices but share the
 * configuration.
 */
#include "scripts/steps/SelectValveStep.h"

#include "core/text/Format.h"
#include "scripts/steps/StepStringIds.h"

namespace NScrSelectValve {

CConfig::CConfig(std::vector<SValveEntry> valves, const std::array<std::int32_t, 4>& values)
    : m_valves(std::move(valves)), m_values(values)
{
}

CConfig::~CConfig() = default;

CStr CConfig::GetName() const { return CStr(kStrSelectValveName); }
const std::vector<SValveEntry>& CConfig::GetValves() const { return m_valves; }

CStep::CStep(std::shared_ptr<const CConfig> config) : m_config(std::move(config)) { SetDefaults(); }

void CStep::SetDefaults()
{
    data.label = CStr(kStrSelectValveLabel);
    data.automatic = 0;
    // One flag per valve, in list order; a new step starts with no valve selectable.
    data.selectable.assign(m_config->GetValves().size(), 0);
}

// The added byte is the version byte, which GetDataSize leaves out.
std::size_t CStep::GetStoredSize() const { return m_config->GetDataSize(data) + 1; }

std::uint16_t CStep::ReadBody(std::istream& in)
{
    data.selectable.assign(m_config->GetValves().size(), 0);
    m_config->ReadData(in, GetVersionMember(), data);
    return StreamOk(in);
}

std::uint16_t CStep::WriteBody(std::ostream& out) const
{
    m_config->WriteData(out, data);
    return StreamOk(out);
}

std::uint8_t CStep::GetVersion() const { return m_config->GetVersion(); }
bool CStep::HasEditor() const { return true; }
std::uint16_t CStep::GetTypeCode() const { return m_config->GetTypeCode(); }
std::unique_ptr<CScrAnlStep> CStep::Clone() const { return std::make_unique<CStep>(*this); }

void CStep::AppendRecords(CScrScript4810& script, std::uint16_t, CRecordingRegistry*) const
{
    // The record receives the automatic flag alone; the label and the selectable flags stay in the
    // step.
    m_config->WriteRecords(script, data.automatic != 0);
}

CStr CStep::GetName() const { return m_config->GetName(); }

CStr CStep::GetDetails() const
{
    if (data.automatic != 0)
        return CStr(kStrSelectValveAutomatic);
    return LoadFormat(kFmtSelectValveDetails) % data.label;
}

CStr CStep::GetReportText() const { return GetDetails(); }
CStr CStep::GetPromptText(int) const { return data.label; }

}  // namespace NScrSelectValve
