#pragma once
// Small text pieces the step descriptions share.

#include <iosfwd>

#include "core/text/Str.h"

// A time in minutes or seconds as the step editors show it: two decimals.
CStr TimeText(double value);

// "Wait until done." after the entries of a step that waits for its hardware.
CStr WaitUntilDoneText();

// Reads a text stored in the CStr form; anything else there fails the stream
// (the text reader itself would skip an unknown marker and read on misaligned).
bool ReadStoredText(std::istream& in, CStr& text);
