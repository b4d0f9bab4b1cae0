#pragma once
// CDegasStartSingle: the modal dialog (template 30081) that starts a degas on one of the
// analyser's degas ports: the user picks a free port and a sample file and sees, and may
// edit, the degas conditions, which the chosen file's conditions replace. While it is
// open, a port that becomes busy cannot be chosen.

#include <cstdint>
#include <memory>

#include "instrument/config/InstConfig4810.h"
#include "ui/dialogs/MessageFormDlg.h"

class CDeclinedBuildScope;
class CDegasCond;
class CDegasSample;
class CInstrument;
class CNoviceDegasCondEditor;
class CVXRadioField;
struct zEvent;

class CDegasStartSingle : public CMessageFormDlg, public CPortNotify {
public:
    static constexpr unsigned kTemplateId = 30081;
    static constexpr unsigned kCaptionFormatId = 30278;
    static constexpr int kFileText = 502;
    static constexpr int kConditionsLabel = 503;
    static constexpr int kConditionsCombo = 504;
    static constexpr int kChooseButton = 505;
    static constexpr int kClearButton = 506;
    static constexpr int kFirstPortButton = 509;
    static constexpr int kLastPortButton = 520;
    static constexpr std::uint16_t kNoPort = 12;
    static constexpr int kCompactPathLength = 54;

    CDegasStartSingle(QWidget* parent, CDegasCond& conditions, CDegasSample& sample, CInstrument& instrument);
    ~CDegasStartSingle() override;

    // The chosen port (12: none).
    std::uint16_t GetPort() const { return m_port; }

    // CPortNotify: the port's button follows its mark.
    void OnPortChanged(int port) override;

protected:
    bool InitFields() override;
    void OnCancel() override;

private:
    int OnChoose(zEvent* event);
    int OnClear(zEvent* event);
    void SetFileText(const CStr& text);
    void EnableConditions(bool enable);

    // Opening the dialog lists the conditions folder twice (the conditions editor's own
    // load, then the dialog's fields): a No to building its cache holds from the first
    // listing to the end of InitFields.
    std::unique_ptr<CDeclinedBuildScope> m_setUpScope;
    CInstrument& m_instrument;
    CDegasSample& m_sample;
    CDegasCond& m_conditions;
    std::uint16_t m_port = kNoPort;
    CNoviceDegasCondEditor* m_editor = nullptr;  // owned by the dialog's view
    CVXRadioField* m_portRadio = nullptr;
};
