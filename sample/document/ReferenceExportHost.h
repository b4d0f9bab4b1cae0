#pragma once
// IReferenceExportHost: what a sample's reference-file export needs of the main frame
// that runs the save-as: the sample its active document window shows, and the dialog
// that turns that sample's isotherm into a thickness curve. The main frame passes itself
// in; the sample documents rank below it.

class CFileSpec;
class CGasAdsSample;

class IReferenceExportHost {
public:
    virtual ~IReferenceExportHost() = default;
    // The sample document (type 300) of the active document window; null when that
    // window shows anything else.
    virtual CGasAdsSample* GetActiveSample() = 0;
    // Runs the surface-area selector over the sample for the file; true when it ended
    // with OK (the curve was written).
    virtual bool RunThicknessCurveDialog(CGasAdsSample& sample, const CFileSpec& file) = 0;
};
