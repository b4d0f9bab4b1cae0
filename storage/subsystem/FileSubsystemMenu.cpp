// The menu side of the user settings: check marks and the user-type commands.

#include "storage/subsystem/FileSubsystem.h"
#include "storage/subsystem/FileSubsystemServices.h"
#include "storage/subsystem/MainMenuHost.h"

void CFileSubsystem::RegisterMenuHandlers(IMainMenuHost& menu)
{
    // Drops an earlier registration first, so a repeated call neither doubles the handlers nor
    // leaves some on a previous host.
    UnregisterMenuHandlers();
    m_menu = &menu;
    // The handlers capture this object, which is also the listener key RemoveMenuHandlers finds
    // them by; they must be removed before the object goes.
    menu.AddMenuUpdateHandler(this, [this] { return OnUpdateMenu(); });
    for (const unsigned int id : {kToggleAdvancedUserCommand, kRestrictedUserCommand, kStandardUserCommand,
                                  kAdvancedUserCommand})
        menu.AddMenuCommandHandler(this, id, [this](unsigned int commandId) { return OnUserTypeCommand(commandId); });
    menu.AddMenuCommandHandler(this, kToggleShowSplashCommand, [this](unsigned int) { return OnToggleShowSplash(); });
    menu.AddMenuCommandHandler(this, kToggleShowDegasConditionsCommand,
                               [this](unsigned int) { return OnToggleShowDegasConditions(); });
    menu.AddMenuCommandHandler(this, kToggleWarnIfNoShieldCommand,
                               [this](unsigned int) { return OnToggleWarnIfNoShield(); });
    menu.AddMenuCommandHandler(this, kToggleAlwaysOpenEditViewCommand,
                               [this](unsigned int) { return OnToggleAlwaysOpenEditView(); });
}

void CFileSubsystem::UnregisterMenuHandlers()
{
    // With no host this does nothing, so the destructor can call it whether or not handlers were
    // registered.
    if (m_menu)
        m_menu->RemoveMenuHandlers(this);
    m_menu = nullptr;
}

void CFileSubsystem::CheckMenuItem(unsigned int commandId, bool check)
{
    if (m_menu)
        m_menu->CheckMenuItem(commandId, check);
}

int CFileSubsystem::OnUpdateMenu()
{
    const bool advanced = m_userType == 1;
    const bool restricted = IsRestricted();
    CheckMenuItem(kToggleAdvancedUserCommand, advanced);
    CheckMenuItem(kRestrictedUserCommand, restricted);
    // Restricted takes precedence among the three user-type items. With user type 1 and the
    // restricted flag set, 1092 and 1093 are checked, while 1094 and 1095 are not.
    CheckMenuItem(kStandardUserCommand, !restricted && !advanced);
    CheckMenuItem(kAdvancedUserCommand, !restricted && advanced);
    CheckMenuItem(kToggleShowSplashCommand, IsShowSplash());
    CheckMenuItem(kToggleShowDegasConditionsCommand, GetShowDegasConditions());
    CheckMenuItem(kToggleWarnIfNoShieldCommand, GetWarnIfNoShield());
    CheckMenuItem(kToggleAlwaysOpenEditViewCommand, GetAlwaysOpenEditView());
    if (m_menu)
        m_menu->EnableFileMenu(restricted);
    return 0;
}

int CFileSubsystem::OnUserTypeCommand(unsigned int commandId)
{
    const bool restricted = IsRestricted();
    switch (commandId) {
    case kToggleAdvancedUserCommand:
        // The toggle changes the user type alone: a restricted user who confirms the password
        // stays restricted.
        if (restricted && !PromptOptionsPassword(kConfirmOptionsPassword))
            return 1;
        m_userType = m_userType == 1 ? 0 : 1;
        break;
    case kRestrictedUserCommand:
        // Entering restricted mode asks for a new password, and a cancelled prompt leaves both
        // values as they were. When already restricted there is no prompt, but the user type still
        // goes back to 0.
        if (!restricted && !PromptOptionsPassword(kSetOptionsPassword))
            return 1;
        m_userType = 0;
        m_restricted = 1;
        break;
    case kStandardUserCommand:
    case kAdvancedUserCommand:
        // Leaving restricted mode needs the stored password; switching between standard and
        // advanced outside it does not.
        if (restricted && !PromptOptionsPassword(kConfirmOptionsPassword))
            return 1;
        m_userType = commandId == kAdvancedUserCommand ? 1 : 0;
        m_restricted = 0;
        break;
    default:
        return 1;
    }
    // Reached only after an accepted change, so a cancelled prompt or unknown command writes
    // nothing. The check marks follow at the next OnUpdateMenu.
    WriteUserType();
    return 1;
}
