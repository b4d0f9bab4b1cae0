#pragma once
// What each library of the program registers (reflection descriptions of its stored
// classes, formatters, file types, option tables, document types, control classes), made
// explicit and in dependency order, lowest first, before the application object starts:
// one Register...Library() per library that registers anything, called from here alone.
// Each of them follows one rule: a repeated call changes nothing, because every
// registration keeps its first entry (the first description of a class, the first
// registration of a document type) and every setting is set to the same value again.

#include <vector>

#include "core/hooks/HookList.h"

void RegisterProgramLibraries();

// Every library's list of the hooks it declares, in the same order: the start-up check
// (ProgramHooks.h) reads them.
std::vector<NHooks::HookList> ProgramLibraryHooks();
