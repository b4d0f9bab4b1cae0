#include "service/diagnostics/DiagnosticsClock.h"

#include <ctime>

namespace {

std::int64_t SystemNow() { return static_cast<std::int64_t>(std::time(nullptr)); }

DiagnosticsClock g_clock = &SystemNow;

}  // namespace

std::int64_t DiagnosticsNow() { return g_clock(); }

void SetDiagnosticsClock(DiagnosticsClock clock) { g_clock = clock ? clock : &SystemNow; }
