#pragma once
// CGasAdsDefaultSample: the per-model template from which new samples take their
// defaults (type 300, kept open by the program). It writes the new-sample-id control
// (block 250) before the sample's blocks; reading it takes only its own record, the
// sample information, the analysis conditions, the report options and the id control -
// its tube, degas conditions, collected data and log keep what they hold.

#include "sample/document/GasAdsSample.h"

class CGasAdsDefaultSample : public CGasAdsSample {
public:
    using CGasAdsSample::CGasAdsSample;

protected:
    int ReadSections(CSubsetFile* file) override;
    int WriteDocument(CSubsetFile* file) override;
};
