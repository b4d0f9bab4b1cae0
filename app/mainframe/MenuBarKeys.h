#pragma once
// The keys that reach the main menu from any window of the program, as the key-menu
// command of a desktop frame does: Alt pressed and released alone puts the menu bar into
// keyboard mode (its first menu marked; a letter or arrow goes on from there), and F10
// opens the first menu. A document or report window whose own controls take an Alt+letter
// (a form's mnemonic) thus never shuts the user out of the menus.

class QMainWindow;
class QMenuBar;

void InstallMenuBarKeys(QMainWindow& frame, QMenuBar& bar);
