#pragma once
// What the sample log needs of the layers above it: the comment prompt is a window,
// which this folder may not make, so the window side installs it at start-up
// (core/hooks/HookSlot.h); until then no comment can be typed.

#include <functional>

#include "core/text/Str.h"

class CWnd;

// Asks the user for a comment over the parent window (the message form, template
// 1109, text in control 1017). False when cancelled; text holds what was typed.
using SampleLogCommentPrompt = std::function<bool(CWnd* parent, CStr& text)>;
struct SSampleLogCommentPromptTag;
SampleLogCommentPrompt& SampleLogCommentPromptHook();
