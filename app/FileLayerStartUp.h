#pragma once
// The file layer's services around the file subsystem: the libraries that join each kind
// of data file's folders and the windows documents open in (after the subsystem exists),
// and what the instrument files keep loaded (at the end).

// After the file subsystem is installed and its directory records are built.
void InstallFileLayerServices();
// After the file subsystem is gone.
void ReleaseFileLayerServices();
