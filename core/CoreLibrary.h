#pragma once
// The core library's registration: the quantity formatters, the reflection description of
// file specifications and the unit selection page, made once before any document opens.
// The entry point calls it with the other libraries' (tests that need them call it too);
// further calls change nothing.

void RegisterCoreLibrary();
