#pragma once
// NScrSelectValve::CDataPrompt: the prompt of a running select-valve step. It offers the
// valves the step allows as radio buttons (the first allowed one chosen), sends the
// chosen valve's number as the data prompt's answer (-1 when the step allows none) and
// writes the valve's name into description line 1 of the test's sample in place of
// every '#', then saves the sample.
//
// The running test makes it for a select-valve step with what the prompt needs of the
// test (SScrDataPromptContext).

#include <memory>
#include <vector>

#include "core/text/Str.h"
#include "scripts/steps/SelectValveStep.h"
#include "service/gui/ScrWaitPromptData.h"

class CSampleBase;
class CVXRadioField;

// What a running test gives a step that makes its own data prompt.
struct SScrDataPromptContext {
    CScrAnlMonCtrl* controller = nullptr;
    CStr caption;
    std::shared_ptr<CSampleBase> sample;
};

namespace NScrSelectValve {

class CDataPrompt : public CScrWaitPromptData {
public:
    // Made modeless under the main window at once.
    CDataPrompt(CScrAnlMonCtrl* controller, std::shared_ptr<const CConfig> config,
                const std::vector<std::uint16_t>& allowed, const CStr& promptText, const CStr& caption,
                std::shared_ptr<CSampleBase> sample);

    // The chosen valve's number; -1 when none is chosen.
    double GetValue() const override;
    bool IsValveSelected() const { return m_valveSelected; }
    unsigned GetSelectedIndex() const { return m_selected; }

    // Description line 1 with every '#' replaced by the valve's name ("???" for none).
    static CStr ReplaceValveMark(const CStr& line, const CStr& valveName);

protected:
    bool OnInitDialog() override;
    bool CanCloseOnOK() override;

private:
    std::shared_ptr<const CConfig> m_config;
    std::shared_ptr<CSampleBase> m_sample;
    std::vector<std::uint16_t> m_allowed;
    CStr m_promptText;
    unsigned m_selected = 0;
    bool m_valveSelected = false;
    CVXRadioField* m_group = nullptr;
};

}  // namespace NScrSelectValve

// The valve prompt of a running select-valve step; null without the step's configuration.
std::unique_ptr<CModelessOwner> MakeSelectValvePrompt(const NScrSelectValve::CStep& step,
                                                      const SScrDataPromptContext& context);
