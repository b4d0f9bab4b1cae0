#pragma once
// CDegasStartEvac: the modal dialog (template 30082) that evacuates chosen degas ports of
// the analyser without a sample: the evacuation rate, the unrestricted evacuation and the
// vacuum set point (from the default sample's degas conditions), and a check box per
// port; the box of a busy port is disabled, also when it becomes busy while the dialog is
// open. OK needs at least one port (warning 30204).

#include <array>
#include <cstdint>

#include "core/quantities/QuantityTypes.h"
#include "instrument/config/InstConfig4810.h"
#include "ui/dialogs/MessageFormDlg.h"

class CInstrument;
class CVXCheckField;

class CDegasStartEvac : public CMessageFormDlg, public CPortNotify {
public:
    static constexpr unsigned kTemplateId = 30082;
    static constexpr unsigned kCaptionFormatId = 30279;
    static constexpr unsigned kNoPortWarningId = 30204;
    static constexpr int kPorts = 12;
    static constexpr int kUnresEvacLabel = 100;
    static constexpr int kUnresEvacEdit = 101;
    static constexpr int kUnresEvacUnit = 102;
    static constexpr int kVacSetLabel = 103;
    static constexpr int kVacSetEdit = 104;
    static constexpr int kVacSetUnit = 105;
    static constexpr int kEvacRateLabel = 106;
    static constexpr int kEvacRateEdit = 107;
    static constexpr int kEvacRateUnit = 108;
    static constexpr int kFirstPortCheck = 109;

    CDegasStartEvac(QWidget* parent, CInstrument& instrument);
    ~CDegasStartEvac() override;

    std::uint16_t GetPortFlag(int port) const { return port >= 0 && port < kPorts ? m_portFlag[port] : 0; }
    double GetEvacRate() const { return m_evacRate.GetValue(); }
    double GetUnresEvac() const { return m_unresEvac.GetValue(); }
    double GetVacSet() const { return m_vacSet.GetValue(); }

    void OnPortChanged(int port) override;

protected:
    bool CanCloseOnOK() override;

private:
    CInstrument& m_instrument;
    std::array<std::uint16_t, kPorts> m_portFlag{};
    DKTEvacRate m_evacRate;
    DKTUnresEvac m_unresEvac;
    DKTVacSet m_vacSet;
    std::array<CVXCheckField*, kPorts> m_portCheck{};
};
