#pragma once
// The wall clock of a unit's diagnostics (the service item's days, the schedule's windows):
// seconds since 1970. Tests put a clock of their own in place.

#include <cstdint>

using DiagnosticsClock = std::int64_t (*)();

std::int64_t DiagnosticsNow();
// Null puts the system's clock back.
void SetDiagnosticsClock(DiagnosticsClock clock);
