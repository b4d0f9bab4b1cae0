#pragma once
// The member descriptions of the sample tube, its tube data and volume tables, for the
// value trees of the change record. Called once at start-up with the other
// registrations (and by tests that describe tubes); further calls change nothing.

void RegisterSampleTubeTypes();
