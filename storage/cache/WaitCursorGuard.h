#pragma once
// The wait cursor for the lifetime of the guard, through the application's counted
// service: every step shown is taken back when the guard goes, on every path out of the
// work (an early return, an exception), so no step is left standing.

#include "storage/cache/CacheHooks.h"

class CWaitCursorGuard {
public:
    CWaitCursorGuard() { ShowWaitCursor(1); }
    ~CWaitCursorGuard() { ShowWaitCursor(-1); }
    CWaitCursorGuard(const CWaitCursorGuard&) = delete;
    CWaitCursorGuard& operator=(const CWaitCursorGuard&) = delete;
};
