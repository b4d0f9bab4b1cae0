#pragma once
// Starting a user tool from the user menu through the launch step: a program file runs
// directly with no arguments (never through a shell) in its own folder; any other file
// opens with the desktop's default program. A failure gives warning 1402 with the tool's
// full path and the shell result.

#include <vector>

class CFileSpec;

// True when the tool was started.
bool LaunchUserTool(const CFileSpec& tool);

// The user-tool command: launches entry (commandId - firstCommand); an id outside the list
// (the list changed since the menu was made) does nothing. Always 1 (handled).
int LaunchUserToolCommand(const std::vector<CFileSpec>& tools, unsigned firstCommand, unsigned commandId);
