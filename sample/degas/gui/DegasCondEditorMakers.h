#pragma once
// Installs the makers of the degas conditions' editors (sample/base/SectionEditorMakers.h):
// called once at start-up by the program's window side.

void InstallDegasCondEditorMakers();
