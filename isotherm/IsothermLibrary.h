#pragma once
// The gas-property library's registration: the reflection descriptions of the gas records
// that analysis conditions hold (the pressure range), made once before any document opens.
// The entry point calls it with the other libraries' (tests that need them call it too);
// further calls change nothing.

void RegisterIsothermLibrary();
