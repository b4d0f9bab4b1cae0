#pragma once
// Taking the conditions of another sample file into a sample: its sample information,
// tube, degas conditions, analysis conditions, analysis adsorptive and report options.
// The load is all or nothing: when one section cannot be read, every section keeps what it
// had (a section that was read already is put back), so a failed load never leaves a
// document mixed from two files.

class CFileSpec;
class CGasAdsSample;

// Only for a sample in state 8 or 64, or when forced. The sample information keeps its
// two 16-bit settings. Returns whether all six sections were loaded.
int LoadSampleConditionsFrom(CGasAdsSample& sample, const CFileSpec& other, bool force);
