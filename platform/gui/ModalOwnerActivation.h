#pragma once
// When a modal window closes, the window it was opened over becomes the active one again, as
// on Windows, where closing a dialog hands the activation back to its owner. X window
// managers leave that to the program: when a message over a dialog and the dialog close one
// right after the other (File > Open, a new name, OK), openbox gives the keyboard to no
// window of the program, and every key the user types is lost until he clicks. A window the
// close brings up (a message about what the dialog did) takes the keyboard instead.

namespace platform {

// Watches the program's modal windows from now on; a repeated call changes nothing.
void InstallModalOwnerActivation();

}  // namespace platform
