#pragma once
// The program's caption ("Vestra 4850 0.1.0"), for the boxes that carry it as their title.
// It is kept here rather than as the application's display name: the window system's
// platform layer appends the display name to every top-level window's title, so a dialog
// titled "About Vestra 4850..." would read "About Vestra 4850... — Vestra 4850 0.1.0".

#include <QString>

namespace platform {

// Sets the caption; the application's display name is left empty, so titles stay as set.
void SetProgramCaption(const QString& caption);
// The caption set; the application's name before one is set.
QString ProgramCaption();

}  // namespace platform
