#pragma once
// CScrWaitPrompt: the modeless dialog a running script raises when it waits for the
// operator. It shows the step's prompt text; OK tells the instrument to go on (script
// message 4), Cancel cancels the wait (message 9). Without a controller nothing is sent.

#include "core/text/Str.h"
#include "ui/dialogs/VXFormDialog.h"

class CScrAnlMonCtrl;

class CScrWaitPrompt : public CVXFormDialog {
public:
    static constexpr unsigned kTemplateId = 1132;
    static constexpr int kTextControl = 2017;
    static constexpr std::uint8_t kAcknowledgeMessage = 4;
    static constexpr std::uint8_t kCancelMessage = 9;

    CScrWaitPrompt(QWidget* parent, const CStr& caption, const CStr& promptText, CScrAnlMonCtrl* controller);

    const CStr& GetPromptText() const { return m_promptText; }

protected:
    bool OnInitDialog() override;
    bool CanCloseOnOK() override;
    bool CanCancel() override;

private:
    CStr m_promptText;
    CScrAnlMonCtrl* m_controller;
};

// Sends a script message without data on the controller's channel; nothing without one.
void SendScriptCommand(CScrAnlMonCtrl* controller, std::uint8_t message);
// The application's main window, under which a run's prompts open; null before it exists.
QWidget* GetPromptParent();
