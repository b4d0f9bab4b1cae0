#pragma once
// The application's wait cursor, as the layers below turn it on (1) and off (-1) around
// long work; the entry point installs it with the program's other hooks. Steps nest: the
// cursor comes back when every "on" had its "off".

void InstallWaitCursor();
