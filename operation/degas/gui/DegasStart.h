#pragma once
// CDegasStart: the modal dialog (template 30080) that starts degas runs on several of the
// analyser's degas ports: per port the user chooses a sample file, whose own degas
// conditions the run uses. The caller's array receives the chosen samples (the caller
// owns them); a port's start flag tells whether it has a file. The buttons of a busy
// port are disabled, also when it becomes busy while the dialog is open.

#include <array>
#include <cstdint>

#include "instrument/config/InstConfig4810.h"
#include "operation/degas/DegasSample.h"
#include "ui/dialogs/MessageFormDlg.h"

class CInstrument;
class CVXButtonField;
struct zEvent;

class CDegasStart : public CMessageFormDlg, public CPortNotify {
public:
    static constexpr unsigned kTemplateId = 30080;
    static constexpr unsigned kCaptionFormatId = 30278;
    static constexpr int kPorts = CDegasSample::kPorts;
    // Controls of port i: text 302 + 7i, choose 303 + 7i, clear 304 + 7i.
    static constexpr int kFirstText = 302;
    static constexpr int kFirstChoose = 303;
    static constexpr int kFirstClear = 304;
    static constexpr int kControlStep = 7;
    static constexpr int kCompactPathLength = 54;

    CDegasStart(QWidget* parent, CDegasSample::Samples& samples, CInstrument& instrument);
    ~CDegasStart() override;

    std::uint16_t GetStartFlag(int port) const { return port >= 0 && port < kPorts ? m_startFlag[port] : 0; }

    void OnPortChanged(int port) override;

protected:
    bool InitFields() override;
    void OnCancel() override;

private:
    int OnChoose(zEvent* event);
    int OnClear(zEvent* event);
    // The port of a button (its control id − 300) / 7; -1 when not below 12.
    static int PortOfControl(int controlId);
    void ClearPort(int port);
    void SetFileText(int port, const CStr& text);
    void EnablePortButtons(int port);

    CInstrument& m_instrument;
    CDegasSample::Samples& m_samples;
    std::array<std::uint16_t, kPorts> m_startFlag{};
    std::uint16_t m_unit = 0;
    std::array<CVXButtonField*, kPorts> m_chooseButton{};
    std::array<CVXButtonField*, kPorts> m_clearButton{};
};
