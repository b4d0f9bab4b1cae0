#pragma once
// The valve steps' dialogs. Both edit a working copy of the step's data, which replaces
// the step's only on OK; a viewer's OK stays disabled.
//  - NScrSelectValve::CEditor: the valves the operator may pick, the automatic choice
//    (which disables the valve boxes) and the prompt text.
//  - NScrSetValves::CEditor: a radio group per valve (open, close, unchanged) and one for
//    the additional item, with buttons that set all states at once or take over the
//    states of the set-valves step before.

#include <optional>

#include "scripts/steps/SelectValveStep.h"
#include "scripts/steps/SetValvesStep.h"
#include "ui/dialogs/VXFormDialog.h"

namespace NScrSelectValve {

class CEditor : public CVXFormDialog {
public:
    CEditor(const CConfig& config, SData& data, QWidget* parent, bool editable);

    const SData& GetWorkingCopy() const { return m_copy; }

protected:
    bool OnInitDialog() override;
    bool CanCloseOnOK() override;

private:
    bool m_editable;
    SData& m_data;
    SData m_copy;
};

}  // namespace NScrSelectValve

namespace NScrSetValves {

class CEditor : public CVXFormDialog {
public:
    CEditor(const CConfig& config, SScrState& data, std::optional<SScrState> present, QWidget* parent, bool editable);

    // Every state s; the additional one too unless the step has none.
    void SetAll(std::uint16_t state);
    const SScrState& GetWorkingCopy() const { return m_copy; }

protected:
    bool OnInitDialog() override;
    bool CanCloseOnOK() override;

private:
    int OnTakeCurrent(zEvent* event);
    int OnSetAll(zEvent* event);

    const CConfig& m_config;
    bool m_editable;
    SScrState& m_data;
    SScrState m_copy;
    std::optional<SScrState> m_present;
};

}  // namespace NScrSetValves
