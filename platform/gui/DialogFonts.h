#pragma once
// The program's dialog font names ("MS Shell Dlg 2", "Tahoma", "Microsoft Sans Serif")
// map to Wine's free Tahoma-compatible face, with Liberation Sans as the fallback.

class QFont;

namespace platform {

// Loads the Tahoma-compatible face and installs the substitutions; call once after the
// QApplication exists. Returns whether the Tahoma face was found.
bool InstallDialogFonts();

// The shared dialog font: "MS Shell Dlg 2" at 8 points, resolved through the substitutions.
QFont DialogFont();

}  // namespace platform
