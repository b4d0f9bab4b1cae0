#pragma once
// Starting a user tool from the user menu: a program file is run directly with no
// arguments (never through a shell), in its own folder; any other file is opened with the
// desktop's default program. A failure gives warning 1402 with the file and the reason.

class CFileSpec;

// True when the tool was started.
bool LaunchUserTool(const CFileSpec& tool);
