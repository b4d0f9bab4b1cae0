#pragma once
// The analysis bath temperature of a sample file, as the heat-of-adsorption editor asks for
// it when the user adds the file; the second form also gives the sample's description.

#include "core/text/Str.h"

class CFileSpec;

// Kelvin; 0 when the file does not open as a sample with collected data (the report then
// refuses the sample with its own message).
double ReadSampleBathTemperature(const CFileSpec& sampleFile);

struct SSampleTemperatureAndDescription {
    double temperature = 0.0;  // Kelvin; 0 as above
    CStr description;          // the sample information's first description line
};
// The same, opened as the overlays open their samples (open mode 9), with the description.
SSampleTemperatureAndDescription ReadSampleTemperatureAndDescription(const CFileSpec& sampleFile);
