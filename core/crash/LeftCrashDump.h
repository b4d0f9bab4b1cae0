#pragma once
// Tells the user, at the start after a crash, what the crash handler could write.

class CWnd;

// Shows a warning naming the dump that a crash of the last run left (or that it could
// not be written), once. Returns whether there was one.
bool ReportLeftCrashDump(CWnd* owner = nullptr);
