/*
 * Keeps a replaceable function that supplies the shell, called anew on each request; without one,
 * callers get null.
 */
#include "instrument/system/InstrumentShell.h"

#include "core/hooks/HookSlot.h"

namespace {

InstrumentShellSource& Source() { return HookSlot<InstrumentShellSource, SInstrumentShellSourceTag>(); }

}  // namespace

void SetInstrumentShellSource(InstrumentShellSource source) { Source() = std::move(source); }

IInstrumentShell* GetInstrumentShell() { return Source() ? Source()() : nullptr; }
