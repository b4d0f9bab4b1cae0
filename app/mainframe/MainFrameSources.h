#pragma once
// The answers the view framework (ui/) asks of the main frame: its MDI area and its
// status-bar size and modeless owners. Installed once at start-up; each asks the main
// frame that stands at the time (none: no area, no hooks).

void InstallMainFrameSources();
