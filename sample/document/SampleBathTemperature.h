#pragma once
// The analysis bath temperature of a sample file, as the heat-of-adsorption editor asks for
// it when the user adds the file.

class CFileSpec;

// Kelvin; 0 when the file does not open as a sample with collected data (the report then
// refuses the sample with its own message).
double ReadSampleBathTemperature(const CFileSpec& sampleFile);
