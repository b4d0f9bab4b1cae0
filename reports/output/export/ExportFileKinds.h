#pragma once
// Which kinds of files an export covers: what the export dialog offers follows from it.

#include <vector>

class CFileSpec;

struct SExportFileKinds {
    bool known = false;            // a sample, method or other known file
    bool sample = false;           // a sample file
    bool sampleOrMethod = false;   // the first known file is a sample or a method
};

// The first *.SMP file sets all three; before any known file a *.MTH file sets the known
// and sample-or-method flags and a *.ANC file the known flag alone; after a known file
// only a *.SMP file still counts.
SExportFileKinds ClassifyExportFiles(const std::vector<CFileSpec>& files);
