#pragma once
// What the sample information asks of the document's sample-tube section: the blank
// free spaces measured for the tube, which the sample XML export carries. The tube
// section implements it; the sample information only holds a pointer.

class ISampleTubeFreeSpace {
public:
    virtual ~ISampleTubeFreeSpace() = default;
    virtual double GetBlankAmbientFreeSpace() const = 0;
    virtual double GetBlankAnalysisFreeSpace() const = 0;
};
