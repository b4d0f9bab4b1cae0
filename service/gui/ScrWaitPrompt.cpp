/*
 * Shows a step's prompt and turns the operator's OK or Cancel into one script message, sent
 * through a helper that the data prompts use for Cancel too.
 */
#include "service/gui/ScrWaitPrompt.h"

#include "core/gui/QtText.h"
#include "instrument/channels/ScrCommTransport.h"
#include "platform/WindowHandles.h"
#include "platform/gui/WindowText.h"
#include "platform/gui/Wnd.h"
#include "service/gui/ScrAnlMonCtrl.h"

QWidget* GetPromptParent()
{
    CWnd* main = platform::GetMainWnd();
    return main ? main->GetWidget() : nullptr;
}

void SendScriptCommand(CScrAnlMonCtrl* controller, std::uint8_t message)
{
    if (controller && controller->GetChannel())
        controller->GetChannel()->Send(message, nullptr, 0);
}

CScrWaitPrompt::CScrWaitPrompt(QWidget* parent, const CStr& caption, const CStr& promptText,
                               CScrAnlMonCtrl* controller)
    : CVXFormDialog(parent, kTemplateId), m_promptText(promptText), m_controller(controller)
{
    SetTitle(caption);
}

bool CScrWaitPrompt::OnInitDialog()
{
    const bool focus = CVXFormDialog::OnInitDialog();
    // The prompt text goes in after the base's initialisation; a dialog without the control goes
    // without the text.
    if (QWidget* text = GetDlgItem(kTextControl))
        platform::SetWindowText(text, ToQString(m_promptText));
    SetTitle(GetTitle());
    return focus;
}

bool CScrWaitPrompt::CanCloseOnOK()
{
    // The message goes out from the close check itself, which then allows closing whether or not
    // there was a channel to send on.
    SendScriptCommand(m_controller, kAcknowledgeMessage);
    return true;
}

bool CScrWaitPrompt::CanCancel()
{
    SendScriptCommand(m_controller, kCancelMessage);
    return true;
}
