/*
 * Lets the operator edit the wizard's evacuation record before the start. The constructor creates
 * the fields, loads them, claims the port and fills the inlet list, and only then attaches for
 * port changes. Afterwards a click on a port moves the in-use mark in the shared configuration,
 * and changes made by others come back through OnPortChanged to enable or disable their radio
 * buttons.
 */
#include "operation/gui/evac/AnalysisEvacView.h"

#include <memory>

#include "operation/evac/AnalysisEvacRecord.h"
#include "operation/gui/evac/AnalysisEvacWizzard.h"
#include "operation/gui/frames/InstrumentSystemFrame.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/choice/VXRadioField.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/fields/lists/VXComboBoxTypedField.h"

namespace {

constexpr int kRateLabel = 108;
constexpr int kRateUnits = 110;
constexpr int kPressLabel = 102;
constexpr int kPressUnits = 104;
constexpr int kVacSetLabel = 105;
constexpr int kVacSetUnits = 107;

// Port 0 has radio button 111 and port 5 has 116.
int RadioOf(int port) { return CAnalysisEvacView::kFirstPortRadio + port; }

}  // namespace

CAnalysisEvacView::CAnalysisEvacView(CInstrumentSystemFrame* frame, CAnalysisEvacWizzard& wizard)
    : CVXFormView(frame, kTemplateId, frame->GetClientViewRect().left, frame->GetClientViewRect().top,
                  frame->GetClientViewRect().right, frame->GetClientViewRect().bottom),
      CPortNotify(wizard.GetConfig()), m_wizard(wizard)
{
    CAnalysisEvacRecord& record = m_wizard.GetRecord();
    // The radio field works on this copy and not on the record, because OnPortChosen still needs
    // the old port in the record to release its mark.
    m_portChoice = record.evacPort;
    m_ports = AddField(std::make_unique<CVXRadioField>(kFirstPortRadio, kLastPortRadio, &m_portChoice));
    auto* option = AddField(std::make_unique<CVXCheckField>(kOptionCheck, &record.optionFlag));
    m_inlets = AddField(std::make_unique<CVXComboBoxTypedField<int>>(kInletCombo, &m_inletIndex));
    auto* rate = AddField(std::make_unique<CVXNumericEditField<double>>(kRateEdit, record.evacRate, kRateLabel, kRateUnits));
    auto* press =
        AddField(std::make_unique<CVXNumericEditField<double>>(kPressEdit, record.evacPress, kPressLabel, kPressUnits));
    AddField(std::make_unique<CVXNumericEditField<double>>(kVacSetEdit, record.vacSet, kVacSetLabel, kVacSetUnits));
    if (option) {
        option->EnableWhenUnchecked(rate);
        option->EnableWhenUnchecked(press);
    }
    if (m_ports) m_ports->AddClickHandler(this, &CAnalysisEvacView::OnPortClicked, kFirstPortRadio, kLastPortRadio);
    if (m_inlets) m_inlets->AddSelChangeHandler(this, &CAnalysisEvacView::OnInletSelected, kInletCombo, kInletCombo);
    InitFields();

    const CInstConfig4810& config = m_wizard.GetConfig();
    const int ports = m_wizard.GetPortCount();
    for (int g = 0; g < CInstConfig4810::kAnalysisPortCount && m_ports; ++g) {
        // The wizard has already marked its own port in use, so that port is left out here; its
        // button would otherwise be disabled. With three ports, the next test hides buttons 114 to
        // 116.
        if (config.IsAnalysisPortInUse(g) && g != m_portChoice) m_ports->EnableButton(RadioOf(g), false);
        if (g >= ports) m_ports->ShowButton(RadioOf(g), false);
    }
    LoadFields();
    // The chosen port is still the record's port here, so its mark is cleared and set again and
    // the title is shown.
    OnPortChosen();
    FillInletCombo();
    AttachAnalysisPorts();
    show();
}

CAnalysisEvacView::~CAnalysisEvacView() = default;

void CAnalysisEvacView::OnPortChanged(int port)
{
    // The chosen port carries this page's own mark and must stay selectable, so its changes do not
    // touch the button.
    if (port != m_portChoice && m_ports && port >= 0 && port < CInstConfig4810::kAnalysisPortCount)
        m_ports->EnableButton(RadioOf(port), !m_wizard.GetConfig().IsAnalysisPortInUse(port));
    LoadFields();
}

void CAnalysisEvacView::OnUnitChanged(const CUnitsType&, std::uint16_t) { LoadFields(); }

void CAnalysisEvacView::OnUnitsChanged() { LoadFields(); }

int CAnalysisEvacView::OnPortClicked(zEvent*)
{
    OnPortChosen();
    return 1;
}

int CAnalysisEvacView::OnInletSelected(zEvent*)
{
    if (!m_inlets) return 0;
    m_inlets->Commit();
    const int index = m_inlets->GetSelectedIndex();
    // The record keeps the name, because a list position is not an inlet number: the names A,
    // empty, A, B give the list A, B, where B is entry 1 but inlet 3.
    if (index >= 0) m_wizard.GetRecord().inletName = m_inlets->GetItemText(index);
    return 1;
}

void CAnalysisEvacView::OnPortChosen()
{
    CAnalysisEvacRecord& record = m_wizard.GetRecord();
    CInstConfig4810& config = m_wizard.GetConfig();
    // Must come before the record is overwritten, or the old port would stay marked. Going from
    // port 0 to 2 clears 0, stores 2 and marks 2. A recorded port at or above the port count has
    // no mark to release.
    if (record.evacPort < m_wizard.GetPortCount()) config.ClearAnalysisPortInUse(record.evacPort);
    record.evacPort = m_portChoice;
    config.SetAnalysisPortInUse(m_portChoice);
    m_wizard.ShowTitle();
}

void CAnalysisEvacView::FillInletCombo()
{
    if (!m_inlets) return;
    CAnalysisEvacRecord& record = m_wizard.GetRecord();
    const CInstConfig4810& config = m_wizard.GetConfig();
    bool anyName = false;
    for (std::uint16_t i = 0; i < CInstConfig4810::kInletCount; ++i) {
        const CStr name = config.GetInletName(i);
        if (name.IsEmpty()) continue;
        anyName = true;
        if (m_inlets->FindStringExact(name) < 0) m_inlets->AddString(name);
    }
    int index = m_inlets->FindStringExact(record.inletName);
    // A stored name that is no longer configured gives way to the first entry, and the record
    // follows so that it agrees with the list. With an empty list the index stays -1 and the
    // record is unchanged.
    if (index < 0 && m_inlets->GetCount() > 0) {
        index = 0;
        record.inletName = m_inlets->GetItemText(0);
    }
    // Without a configured inlet there is no gas to choose, so button 1, which is Start during
    // set-up, is disabled.
    if (!anyName) m_wizard.SetButtonEnabled(1, false);
    m_inletIndex = index;
    m_inlets->Load();
}
