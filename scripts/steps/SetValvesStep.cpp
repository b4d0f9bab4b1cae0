/*
 * Implements a step that holds one state per valve, in the order of the configuration's valve
 * list, plus the state of an additional item. The shared configuration does the storing and the
 * record output, so it must be present when the step is built. Editing goes through EditInScript,
 * which hands the editor the surrounding steps, and FindPreviousState searches those steps
 * backwards for an earlier state.
 */
#include "scripts/steps/SetValvesStep.h"

#include "core/text/Format.h"
#include "scripts/steps/StepEditorHook.h"
#include "scripts/steps/StepStringIds.h"

namespace NScrSetValves {

CConfig::CConfig(std::vector<SValveEntry> valves, const std::array<std::int32_t, 8>& values)
    : m_valves(std::move(valves)), m_values(values)
{
}

CConfig::~CConfig() = default;

CStr CConfig::GetName() const { return CStr(kStrSetValvesName); }
CStr CConfig::GetModeName() const { return CStr(kStrModeItemName); }
const std::vector<SValveEntry>& CConfig::GetValves() const { return m_valves; }

CStep::CStep(std::shared_ptr<const CConfig> config) : m_config(std::move(config)) { SetDefaults(); }

void CStep::SetDefaults()
{
    data.states.assign(m_config->GetValves().size(), kUnchanged);
    // kNoItem marks a manifold without an additional item, unlike kUnchanged, which means that the
    // item exists but is left alone.
    data.additional = m_config->HasAdditionalItem() ? kUnchanged : kNoItem;
}

std::size_t CStep::GetStoredSize() const { return m_config->GetStatesSize() + 1; }

std::uint16_t CStep::ReadBody(std::istream& in)
{
    // Sizes the list for ReadStates and clears the states of an earlier read.
    data.states.assign(m_config->GetValves().size(), kUnchanged);
    m_config->ReadStates(in, GetVersionMember(), data);
    return StreamOk(in);
}

std::uint16_t CStep::WriteBody(std::ostream& out) const
{
    m_config->WriteStates(out, data);
    return StreamOk(out);
}

std::uint8_t CStep::GetVersion() const { return m_config->GetVersion(); }
bool CStep::HasEditor() const { return true; }
std::uint16_t CStep::GetTypeCode() const { return m_config->GetTypeCode(); }
std::unique_ptr<CScrAnlStep> CStep::Clone() const { return std::make_unique<CStep>(*this); }

void CStep::AppendRecords(CScrScript4810& script, std::uint16_t, CRecordingRegistry*) const
{
    // The ids are built in list order so that ids[i] belongs to data.states[i].
    std::vector<std::int32_t> ids;
    for (const SValveEntry& valve : m_config->GetValves())
        ids.push_back(valve.id);
    m_config->WriteRecords(script, ids, data.states, data.additional);
}

bool CStep::Edit(HWND, bool, CRecordingRegistry*, bool) { return false; }

bool CStep::EditInScript(HWND parent, bool editable, CRecordingRegistry* registry, bool isNew, Steps steps,
                         std::size_t index)
{
    return RunStepEditor(*this, SScrStepEditArgs(parent, editable, registry, isNew, steps, index));
}

CStr CStep::GetName() const { return m_config->GetName(); }

namespace {

// Adds text for open and close alone; kUnchanged, kNoItem and unknown values leave the text as it
// is.
void AppendState(CStr& text, std::uint16_t state, const CStr& name)
{
    if (state == kOpen)
        text += LoadFormat(kFmtValveOpen) % name;
    else if (state == kClose)
        text += LoadFormat(kFmtValveClose) % name;
}

}  // namespace

CStr CStep::GetDetails() const
{
    CStr text = CStr(kStrSetValvesName) + L" ";
    const std::vector<SValveEntry>& valves = m_config->GetValves();
    // Both sizes are checked because data is public and its list may differ in length from the
    // valve list.
    for (std::size_t i = 0; i < valves.size() && i < data.states.size(); ++i)
        AppendState(text, data.states[i], m_config->GetValveName(valves[i].id));
    AppendState(text, data.additional, m_config->GetModeName());
    return text;
}

CStr CStep::GetReportText() const { return GetDetails(); }

std::optional<SScrState> CStep::FindPreviousState(Steps steps, std::size_t index) const
{
    // The index is clamped to the list and lowered before use, so the step at index itself is
    // skipped: index 3 looks at 2, 1 and 0, and index 0 finds nothing.
    for (std::size_t i = std::min(index, steps.size()); i-- > 0;) {
        const auto* step = dynamic_cast<const CStep*>(steps[i]);
        // Steps for different manifolds share this class, so the cast alone is not enough and the
        // type code has to match too. The result is a copy of that one step's data; its kUnchanged
        // entries are not resolved from steps further back.
        if (step && step->GetTypeCode() == GetTypeCode())
            return step->data;
    }
    return std::nullopt;
}

}  // namespace NScrSetValves
