#include "sample/document/GasAdsDefaultSample.h"

#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "sample/document/SectionFileReading.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "storage/subset/SubsetFile.h"

int CGasAdsDefaultSample::ReadSections(CSubsetFile* file)
{
    // The own record read directly: a failed read must not reset the sections this
    // document leaves alone.
    const bool ok = IsOpen() && file && file->ReadItem(*this, true) && ReadSectionFromFile(GetSmpInfo(), file) &&
                    ReadSectionFromFile(GetAnalysisCond(), file) &&
                    ReadSectionFromFile(GetReportOptions(), file) && ReadSectionFromFile(&GetSampleIdSettings(), file);
    return ok ? 1 : 0;
}

int CGasAdsDefaultSample::WriteDocument(CSubsetFile* file)
{
    if (GetSampleIdSettings().WriteToFile(file) == 0)
        return 0;
    return WriteSampleSections(file);
}
