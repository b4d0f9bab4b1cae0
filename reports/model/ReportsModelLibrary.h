#pragma once
// The report model's registration: the reflection descriptions of the report records that
// documents hold (report list, plot options, overlay list), made once before any document
// opens. The entry point calls it with the other libraries' (tests that need them call it
// too); further calls change nothing.

void RegisterReportsModelLibrary();
