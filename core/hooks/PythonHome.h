#pragma once
// The embedded interpreter's home folder. The first folder offered is kept (a later
// offer changes nothing), so whoever sets up the program first decides; the
// interpreter reads it when it starts.

class CStr;

void SetPythonHome(const CStr& folder);
// Empty while none was offered.
const CStr& GetPythonHome();
