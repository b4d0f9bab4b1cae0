#pragma once
// The file layer around the file subsystem: the shell libraries that join each kind of
// data file's folders are checked once the subsystem exists (the user is told which are
// missing); at the end what the instrument files keep loaded goes, and so do the empty
// journals the folders' cache databases leave. The file layer's
// hooks (document windows, library services) are installed with the program's others.

// After the file subsystem is installed and its directory records are built.
void CheckShellLibraries();
// After the file subsystem is gone.
void ReleaseFileLayerServices();
