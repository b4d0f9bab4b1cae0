#pragma once
// The per-port sample lists' way to the program's windows: one port shell for the life of
// the program, whose new sample windows come from the main frame's file commands and
// whose browsing runs the file selector. Installed once at start-up.

void InstallProgramPortShell();
