#pragma once
// The sample of a run under way that the unit's file no longer records: its record could
// not be read (the file damaged, kept as it was or made anew at the start), while the
// sample itself, written with every point of the run, still says it is in progress on the
// unit's port. A standard analysis window takes such a run up as it does a stored one.

#include "core/files/FileSpec.h"

class CInstConfigBase;

// The first sample file of the sample folder (each folder of the samples' library, in the
// order of names), that is in progress
// and whose run began on the unit (its serial number and unit number) on the port (from
// 0); empty when there is none. Files that cannot be read, or that another holder has
// open (a run some window took up), are passed over without a word.
CFileSpec FindUnrecordedRunSample(const CInstConfigBase& unit, int port);
