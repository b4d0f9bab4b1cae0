#pragma once
// CAnalysisEvacView: the set-up page of a port evacuation - the port (radio buttons 111 to
// 116; ports in use by others are disabled, those at and above the analyser's port count
// hidden), the inlet gas (combo 100, the unit's configured inlet names), the unrestricted
// evacuation flag (101) and the evacuation rate (109), pressure (103) and vacuum set point
// (106); rate and pressure are enabled only while the flag is clear. Choosing a port moves
// the wizard's in-use mark to it and retitles the window.

#include <cstdint>

#include "core/units/BaseUnitsNotify.h"
#include "instrument/config/InstConfig4810.h"
#include "ui/fields/lists/VXComboBoxTypedField.h"
#include "ui/frames/VXFormView.h"

class CAnalysisEvacWizzard;
class CInstrumentSystemFrame;
class CVXRadioField;

class CAnalysisEvacView : public CVXFormView, public CPortNotify, public CBaseUnitsNotify {
public:
    static constexpr unsigned kTemplateId = 30083;
    static constexpr int kInletCombo = 100;
    static constexpr int kOptionCheck = 101;
    static constexpr int kPressEdit = 103;
    static constexpr int kVacSetEdit = 106;
    static constexpr int kRateEdit = 109;
    static constexpr int kFirstPortRadio = 111;
    static constexpr int kLastPortRadio = 116;

    // Builds the page in the frame's view rectangle and shows it.
    CAnalysisEvacView(CInstrumentSystemFrame* frame, CAnalysisEvacWizzard& wizard);
    ~CAnalysisEvacView() override;

    // ---- CPortNotify ---------------------------------------------------------------------------
    void OnPortChanged(int port) override;
    // ---- CBaseUnitsNotify -----------------------------------------------------------------------
    void OnUnitChanged(const CUnitsType& type, std::uint16_t choice) override;
    void OnUnitsChanged() override;

    std::uint8_t GetPortChoice() const { return m_portChoice; }

private:
    int OnPortClicked(zEvent* event);
    int OnInletSelected(zEvent* event);
    // Moves the in-use mark from the wizard's port to the chosen one and retitles the window.
    void OnPortChosen();
    void FillInletCombo();

    CAnalysisEvacWizzard& m_wizard;
    std::uint8_t m_portChoice = 0;
    int m_inletIndex = 0;
    CVXRadioField* m_ports = nullptr;
    CVXComboBoxTypedField<int>* m_inlets = nullptr;
};
