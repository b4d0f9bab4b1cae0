#pragma once
// The menu command of the debug-state report (command 1262 of the main menu): start-up
// makes the registry and registers the command on the main menu's event server once the
// menu exists; shutdown deletes the registry.

class CEventServer;

inline constexpr unsigned int kDebugShowStateCommand = 1262;

// When no registry exists: makes it and registers, for menu commands (kind 9) with that
// id, the handler that writes the report. Nothing when a registry exists already.
void CreateDebugShowState(CEventServer& menuEvents, unsigned int commandId = kDebugShowStateCommand);

// Deletes the registry. The command's handler stays on the menu (which may already be
// gone) and answers 0 (not handled) from then on.
void DestroyDebugShowState();
