#pragma once
// The collected-data library's registration, made once before any document opens:
// the reflection descriptions of the identity part, of the collected points and of
// the collected-data section. The entry point calls it after the analysis
// conditions' (tests that need it call it too); further calls change nothing.

void RegisterCollectedDataLibrary();
