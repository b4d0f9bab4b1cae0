/*
 * Asks the user to pick one of the configured valves in a modeless prompt, and on OK writes the
 * valve's name into the sample's description and saves the sample. The constructor builds the
 * radio group and creates the window; OnInitDialog then enables the allowed valves and preselects
 * the first of them. GetValue turns the selection into the valve's number, which CanCloseOnOK uses
 * to look up the name.
 */
#include "service/gui/ScrSelectValvePrompt.h"

#include <cmath>

#include "core/gui/QtText.h"
#include "platform/gui/WindowText.h"
#include "sample/base/SampleBase.h"
#include "sample/info/SampleInformationBase.h"
#include "service/gui/ScrWaitPrompt.h"
#include "ui/dialogs/ModelessOwner.h"
#include "ui/fields/choice/VXRadioField.h"

namespace {

// Positions in the configuration's values: the dialog template's id, and the id of the control
// that shows the prompt text.
constexpr std::size_t kPromptTemplate = 1;
constexpr std::size_t kTextControl = 2;
constexpr char16_t kValveMark = u'#';

}  // namespace

namespace NScrSelectValve {

// The configuration must not be null. The base class is initialised before the members, so it can
// still read the template id from config before m_config takes it over.
CDataPrompt::CDataPrompt(CScrAnlMonCtrl* controller, std::shared_ptr<const CConfig> config,
                         const std::vector<std::uint16_t>& allowed, const CStr& promptText, const CStr& caption,
                         std::shared_ptr<CSampleBase> sample)
    : CScrWaitPromptData(controller, GetPromptParent(), static_cast<unsigned>(config->GetValues()[kPromptTemplate])),
      m_config(std::move(config)),
      m_sample(std::move(sample)),
      m_allowed(allowed),
      m_promptText(promptText)
{
    const std::vector<SValveEntry>& valves = m_config->GetValves();
    // Valves beyond the end of the given list count as not allowed: with five valves, {1, 0, 1}
    // becomes {1, 0, 1, 0, 0}. OnInitDialog can then index both lists alike.
    m_allowed.resize(valves.size(), 0);
    if (!valves.empty())
        m_group = AddField(std::make_unique<CVXRadioField>(valves.front().nameId, valves.back().nameId, &m_selected));
    SetTitle(caption);
    // The window is created last, because OnInitDialog needs the radio group and the resized list.
    CreateModeless(GetPromptParent(), GetDialogTemplateId());
}

bool CDataPrompt::OnInitDialog()
{
    const bool focus = CScrWaitPromptData::OnInitDialog();
    if (QWidget* text = GetDlgItem(m_config->GetValues()[kTextControl]))
        platform::SetWindowText(text, ToQString(m_promptText));
    const std::vector<SValveEntry>& valves = m_config->GetValves();
    for (std::size_t i = 0; i < valves.size() && m_group; ++i) {
        const bool allowed = m_allowed[i] != 0;
        m_group->EnableButton(valves[i].nameId, allowed);
        // Only the first allowed valve is taken: {0, 1, 1} selects index 1. If none is allowed,
        // m_valveSelected stays false and GetValue gives -1.
        if (allowed && !m_valveSelected) {
            m_selected = static_cast<unsigned>(i);
            m_valveSelected = true;
        }
    }
    if (m_group)
        m_group->Load();
    SetTitle(GetTitle());
    return focus;
}

double CDataPrompt::GetValue() const
{
    const std::vector<SValveEntry>& valves = m_config->GetValves();
    if (!m_valveSelected || m_selected >= valves.size())
        return -1.0;
    // The result is the valve's configured id, not its position in the group.
    return valves[m_selected].id;
}

CStr CDataPrompt::ReplaceValveMark(const CStr& line, const CStr& valveName)
{
    const std::u16string name = valveName.IsEmpty() ? std::u16string(u"???") : valveName.Text();
    std::u16string result;
    for (char16_t c : line.Text()) {
        if (c == kValveMark)
            result += name;
        else
            result.push_back(c);
    }
    return CStr(std::move(result));
}

bool CDataPrompt::CanCloseOnOK()
{
    if (!CScrWaitPromptData::CanCloseOnOK())
        return false;
    // Without a sample there is nothing to write, and the prompt simply closes.
    if (!m_sample)
        return true;
    CSampleInformationBase* info = m_sample->GetSampleInformation();
    if (info) {
        // The nearest valve number; no valve (-1) names none.
        const auto number = static_cast<std::int32_t>(std::floor(GetValue() + 0.5));
        info->SetDescription(1, ReplaceValveMark(info->GetDescription(1), m_config->GetValveName(number)));
    }
    m_sample->Save(CFileSpec());
    return true;
}

}  // namespace NScrSelectValve

std::unique_ptr<CModelessOwner> MakeSelectValvePrompt(const NScrSelectValve::CStep& step,
                                                      const SScrDataPromptContext& context)
{
    // The prompt's constructor dereferences the configuration, so a step without one gets no
    // prompt.
    if (!step.GetSharedConfig())
        return nullptr;
    auto* prompt = new NScrSelectValve::CDataPrompt(context.controller, step.GetSharedConfig(), step.data.selectable,
                                                    step.data.label, context.caption, context.sample);
    return std::make_unique<CModelessOwner>(prompt);
}
