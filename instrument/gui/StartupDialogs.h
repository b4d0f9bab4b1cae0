#pragma once
// The start-up's windows: the progress dialog (CCommInstInitDialog, template 1105), the
// analyser's network-address dialog (template 1161) and the address text and buttons the
// start-up adds to the unit's configuration dialog.

#include <array>
#include <memory>

#include "instrument/startup/CommInstInitBase.h"
#include "ui/dialogs/MessageFormDlg.h"

class CInstInitStartup;

// Modeless; its cancel calls the reporter's Abort and closes it. It comes up without taking
// the keyboard from the window the user works in.
class CCommInstInitDialog : public CMessageFormDlg {
public:
    static constexpr unsigned kTemplateId = 1105;
    static constexpr unsigned kTitleId = 1997;
    static constexpr int kBootText = 1016;
    static constexpr int kFirmwareText = 1032;
    static constexpr int kStatusText = 1044;

    CCommInstInitDialog(QWidget* parent, CCommInstInitBase& reporter);

    void SetText(int controlId, const CStr& text);

protected:
    bool OnInitDialog() override;
    void OnCancel() override;

private:
    CCommInstInitBase& m_reporter;
};

// The eight address bytes and the unit number; OK writes "TCPAddr" and sends message 10.
class CInstAddressDialog : public CMessageFormDlg {
public:
    static constexpr unsigned kTemplateId = 1161;
    static constexpr unsigned kWarningId = 2346;
    static constexpr int kUnitField = 1257;
    static constexpr std::array<int, 8> kByteFields = {1260, 1261, 1263, 1264, 1265, 1266, 1267, 1270};

    CInstAddressDialog(QWidget* parent, CInstInitStartup& startup);

protected:
    bool CanCloseOnOK() override;

private:
    CInstInitStartup& m_startup;
    std::array<short, 8> m_bytes{};
    short m_unit = 1;
};

// Runs the address dialog over the configuration dialog.
void EditAnalyserAddresses(CInstInitStartup& startup);

// The start-up's modeless progress dialog over the main window; its cancel aborts.
std::shared_ptr<CStartupProgressView> OpenStartupProgressDialog(CCommInstInitBase& reporter);
// Installs the configuration dialog's start-up parts.
void InstallStartupDialogs();
