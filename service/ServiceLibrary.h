#pragma once
// The service-test library's registration: the makers of the statistics report items
// (kinds 2 and 3), through which scripts read them, and the document factories of the
// service-test files of both instrument kinds. The entry point calls it with the other
// libraries'; further calls change nothing. Its hooks are listed beside it.

#include "core/hooks/HookList.h"

void RegisterServiceLibrary();
NHooks::HookList ServiceLibraryHooks();
