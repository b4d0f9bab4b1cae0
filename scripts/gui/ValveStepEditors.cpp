/*
 * Builds two form dialogs from the control ids of a CConfig, with a check box or a radio group for
 * each configured valve. Each constructor copies the step's data, brings the copy's valve list to
 * the configured length and binds its fields to that copy. OnInitDialog then adapts the buttons,
 * and CanCloseOnOK writes the copy back. The step's data is held by reference, so it must outlive
 * the dialog.
 */
#include "scripts/gui/ValveStepEditors.h"

#include <memory>

#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/choice/VXRadioField.h"
#include "ui/fields/edit/VXTextEditField.h"

namespace {

constexpr int kValveLabelLength = 128;

// The OK button of a form dialog: 2124 when the template has it, else IDOK.
void DisableOk(CVXFormDialog& dialog)
{
    // A null field means that there is no OK button to disable.
    if (CVXField* ok = dialog.GetOkButtonField())
        ok->Enable(false);
}

}  // namespace

namespace NScrSelectValve {

// values: editor template, prompt template, text control, automatic check box.
CEditor::CEditor(const CConfig& config, SData& data, QWidget* parent, bool editable)
    : CVXFormDialog(parent, static_cast<unsigned int>(config.GetValues()[0])), m_editable(editable), m_data(data),
      m_copy(data)
{
    // The boxes below keep the addresses of these elements, so the list needs its final size
    // first. Missing flags become 0: two stored flags with five valves add three zeros.
    m_copy.selectable.resize(config.GetValves().size(), 0);
    AddField(std::make_unique<CVXTextEditField>(config.GetValues()[2], &m_copy.label, kValveLabelLength));
    auto* automatic = AddField(std::make_unique<CVXCheckField>(config.GetValues()[3], &m_copy.automatic));
    const std::vector<SValveEntry>& valves = config.GetValves();
    for (std::size_t i = 0; i < valves.size(); ++i) {
        // The valve's box is the control of its name's string id.
        auto* box = AddField(std::make_unique<CVXCheckField>(valves[i].nameId, &m_copy.selectable[i]));
        if (automatic && box)
            automatic->EnableWhenUnchecked(box);
    }
}

bool CEditor::OnInitDialog()
{
    const bool result = CVXFormDialog::OnInitDialog();
    if (!m_editable)
        DisableOk(*this);
    return result;
}

bool CEditor::CanCloseOnOK()
{
    // The whole copy goes back, so the step's flag list takes on the configured valve count even
    // when no box was touched.
    m_data = m_copy;
    return true;
}

}  // namespace NScrSelectValve

namespace NScrSetValves {

// values: additional item's first button, its middle and last, editor template, take
// current, all open, all closed, all unchanged.
CEditor::CEditor(const CConfig& config, SScrState& data, std::optional<SScrState> present, QWidget* parent,
                 bool editable)
    : CVXFormDialog(parent, static_cast<unsigned int>(config.GetValues()[3])), m_config(config),
      m_editable(editable), m_data(data), m_copy(data), m_present(std::move(present))
{
    const std::vector<SValveEntry>& valves = config.GetValves();
    // A valve the step holds no state for starts as unchanged, so a longer valve list does not
    // make an existing step move the added valves.
    m_copy.states.resize(valves.size(), kUnchanged);
    for (std::size_t i = 0; i < valves.size(); ++i)
        AddField(std::make_unique<CVXRadioField>(valves[i].openButton, valves[i].unchangedButton, &m_copy.states[i]));
    const auto& values = config.GetValues();
    // kNoItem marks a step without the additional item. It gets no radio group, and SetAll leaves
    // the marker alone.
    if (m_copy.additional != kNoItem)
        AddField(std::make_unique<CVXRadioField>(values[0], values[2], &m_copy.additional));
    const auto addButton = [this](int id, int (CEditor::*handler)(zEvent*)) {
        // An id of -1 stands for a button the dialog does not have.
        if (id == -1)
            return;
        if (auto* button = AddField(std::make_unique<CVXButtonField>(id)))
            button->AddClickHandler(this, handler, static_cast<std::uint32_t>(id), static_cast<std::uint32_t>(id));
    };
    addButton(values[4], &CEditor::OnTakeCurrent);
    for (int k = 5; k <= 7; ++k)
        addButton(values[static_cast<std::size_t>(k)], &CEditor::OnSetAll);
}

bool CEditor::OnInitDialog()
{
    const bool result = CVXFormDialog::OnInitDialog();
    // The button has nothing to take over without an earlier step. With id -1 the constructor made
    // no field for it.
    if (!m_present && m_config.GetValues()[4] != -1)
        EnableFieldById(m_config.GetValues()[4], false);
    if (!m_editable)
        DisableOk(*this);
    return result;
}

bool CEditor::CanCloseOnOK()
{
    // Only these two members are written back.
    m_data.states = m_copy.states;
    m_data.additional = m_copy.additional;
    return true;
}

void CEditor::SetAll(std::uint16_t state)
{
    for (std::uint16_t& valve : m_copy.states)
        valve = state;
    if (m_copy.additional != kNoItem)
        m_copy.additional = state;
    // The assignments above change only the copy; the reload brings the new states to the radio
    // groups.
    LoadFields();
}

int CEditor::OnTakeCurrent(zEvent*)
{
    if (!m_present)
        return 1;
    m_copy.states = m_present->states;
    m_copy.states.resize(m_config.GetValves().size(), kUnchanged);
    m_copy.additional = m_present->additional;
    LoadFields();
    return 1;
}

int CEditor::OnSetAll(zEvent* event)
{
    const auto& values = m_config.GetValues();
    // The three button ids are stored in the order of the states, so the offset from values[5] is
    // the state: a click on values[6] matches at 1 and calls SetAll(1).
    for (std::uint16_t state = 0; state < 3; ++state) {
        if (static_cast<std::int32_t>(event->id) == values[5 + state])
            SetAll(state);
    }
    return 1;
}

}  // namespace NScrSetValves
