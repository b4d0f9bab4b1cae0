#pragma once
// The names of the three user value rows of the sample information of the default
// sample document. The sample documents own them; they install the lookup at start-up.
// Without it (or for a row other than 1 to 3) a name is empty.

#include <functional>

#include "core/text/Str.h"

using SampleUserValueNameFn = std::function<CStr(int row)>;

// Data link: spc ranks above the sample documents and the application, so it can read the
// default sample's rows directly once the sample documents exist (none installs it yet).
void SetSampleUserValueNameLookup(SampleUserValueNameFn lookup);
CStr GetSampleUserValueName(int row);
