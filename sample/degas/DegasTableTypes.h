#pragma once
// The member descriptions of the degas table and its steps, for the value trees of
// the change record. Called once at start-up with the other registrations (and by
// tests that describe tables); further calls change nothing.

void RegisterDegasTableTypes();
