#pragma once
// The SPC library's registration: the formatters of the SPC variables, made once before
// any document opens. The entry point calls it with the other libraries' (tests that need
// them call it too); further calls change nothing.

void RegisterSpcLibrary();
