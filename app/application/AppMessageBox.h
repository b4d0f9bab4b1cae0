#pragma once
// The plain OK boxes of start-up and of the message loop's last-chance error handling.
// They are shown whether or not the message log's window exists, and written to the log.
// Tests install their own box to read the texts without a modal loop.

#include <functional>

class CStr;

using AppMessageBox = std::function<void(const CStr& text)>;

// A test seam; an empty function restores the program's own box (a warning box over the
// main window).
struct SAppMessageBoxSeam;
void SetAppMessageBox(AppMessageBox box);

void ShowAppMessage(const CStr& text);
void ShowAppMessage(unsigned int stringId);
