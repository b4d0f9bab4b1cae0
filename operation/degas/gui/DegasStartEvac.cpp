/*
 * Collects the settings and ports for an evacuation without a sample; it starts nothing itself.
 * The quantities begin with the default sample's conditions and the edit fields are built on them,
 * while each check box is tied to its port's flag. The getters then give the caller the values.
 */
#include "operation/degas/gui/DegasStartEvac.h"

#include "core/log/LogMessage.h"
#include "instrument/unit/Instrument.h"
#include "operation/degas/gui/DegasDialogSupport.h"
#include "sample/degas/DegasCond.h"
#include "sample/document/GasAdsSample.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/edit/VXNumericEditField.h"

namespace {

// Factor from the conditions' vacuum level to the raw set point: a level of 0.5 becomes 500.
constexpr double kVacuumLevelScale = 1000.0;

// The degas conditions of the program's default sample; null without one.
const CDegasCond* DefaultDegasCond()
{
    CFileSubsystem* files = GetFileSubsystem();
    // The cast also gives null when the registered entry is missing or is no CGasAdsSample.
    const auto* sample = files ? dynamic_cast<const CGasAdsSample*>(files->FindRegisteredSubset(0)) : nullptr;
    return sample ? sample->GetDegasCond() : nullptr;
}

}  // namespace

CDegasStartEvac::CDegasStartEvac(QWidget* parent, CInstrument& instrument)
    : CMessageFormDlg(parent, kTemplateId, false, degas_dialogs::Caption(kCaptionFormatId, instrument)),
      CPortNotify(*instrument.GetConfig()),
      m_instrument(instrument)
{
    // Without default conditions the three quantities keep their own initial values.
    if (const CDegasCond* conditions = DefaultDegasCond()) {
        m_evacRate.SetRawValue(conditions->evacRate.GetValue());
        m_unresEvac.SetRawValue(conditions->unrestrictedEvac.GetValue());
        m_vacSet.SetRawValue(conditions->vacuumLevel.GetValue() * kVacuumLevelScale);
    }
    AddField(std::make_unique<CVXNumericEditField<double>>(kEvacRateEdit, m_evacRate, kEvacRateLabel, kEvacRateUnit));
    AddField(
        std::make_unique<CVXNumericEditField<double>>(kUnresEvacEdit, m_unresEvac, kUnresEvacLabel, kUnresEvacUnit));
    AddField(std::make_unique<CVXNumericEditField<double>>(kVacSetEdit, m_vacSet, kVacSetLabel, kVacSetUnit));
    const CInstConfig4810& config = GetConfig();
    for (int port = 0; port < kPorts; ++port) {
        m_portCheck[port] = AddField(std::make_unique<CVXCheckField>(kFirstPortCheck + port, &m_portFlag[port]));
        if (m_portCheck[port])
            m_portCheck[port]->Enable(!config.IsDegasPortInUse(port));
    }
    // Attached after the check boxes are made, since OnPortChanged works on them.
    AttachDegasPorts();
}

CDegasStartEvac::~CDegasStartEvac() = default;

bool CDegasStartEvac::CanCloseOnOK()
{
    // One ticked port is enough; the base class then decides about the closing.
    for (const std::uint16_t flag : m_portFlag)
        if (flag != 0)
            return CMessageFormDlg::CanCloseOnOK();
    CLogMessage().Warning(kNoPortWarningId);
    return false;
}

void CDegasStartEvac::OnPortChanged(int port)
{
    if (port < 0 || port >= kPorts || m_portCheck[port] == nullptr || m_portCheck[port]->GetWindow() == nullptr)
        return;
    m_portCheck[port]->Enable(!GetConfig().IsDegasPortInUse(port));
    LoadFields();
}
