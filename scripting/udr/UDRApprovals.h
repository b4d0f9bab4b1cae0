#pragma once
// The scripts this user agreed to run, kept per user by the SHA-256 of each script's text.
// A user-defined report's scripts travel inside sample files: a script that came with
// someone else's sample must not run with this user's rights before the user agreed.

class CStr;

bool IsUDRScriptApproved(const CStr& text);
// False when the list could not be written.
bool ApproveUDRScript(const CStr& text);
