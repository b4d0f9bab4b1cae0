#pragma once
// The service-test library's registration: the makers of the statistics report items
// (kinds 2 and 3), through which scripts read them. The entry point calls it with the
// other libraries'; further calls change nothing.

void RegisterServiceLibrary();
