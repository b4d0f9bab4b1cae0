#pragma once
// CInstConfigDialog: the analyser unit's configuration dialog (template 30031). It shows
// the unit's serial number, model and reported versions, which transducers the analyser
// has, and the fields the unit's data holders add (the gas inlets); in service mode it
// shows the port controls, enabled for the ports the analyser has.

#include <cstdint>

#include "ui/dialogs/MessageFormDlg.h"

class CInstConfig4810;

class CInstConfigDialog : public CMessageFormDlg {
public:
    static constexpr unsigned kTemplateId = 30031;
    // The service-mode port controls in their positions 0 to 3.
    static constexpr int kPortControls[4] = {630, 632, 631, 633};

    CInstConfigDialog(QWidget* parent, CInstConfig4810& config);

    std::uint8_t GetPortCount() const { return m_portCount; }

protected:
    bool InitFields() override;

private:
    void AddStatic(int controlId, const CStr& text);

    CInstConfig4810& m_config;
    std::uint8_t m_portCount;
};

// The configuration command of an analyser unit: the dialog over the main window, then
// the holders apply or revert their edits.
void EditAnalyserConfiguration(CInstConfig4810& config);

