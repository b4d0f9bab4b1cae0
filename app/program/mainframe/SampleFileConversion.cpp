#include "app/program/mainframe/SampleFileConversion.h"

#include "core/files/FileSpec.h"
#include "sample/document/GasAdsSample.h"
#include "sample/document/LegacySampleRecords.h"
#include "sample/info/SampleInformationBase.h"

bool ImportSampleFile(CCoordSubset& document, const CFileSpec& source, CStr& remarks)
{
    auto* sample = dynamic_cast<CGasAdsSample*>(&document);
    return sample && sample->ImportForeignFile(remarks, source) != 0;
}

bool HasSampleImportReader(const CFileSpec& source)
{
    return NLegacySample::ChooseReader(source) != NLegacySample::EReader::None;
}

CStr GetSampleDescription(const CCoordSubset& document)
{
    const auto* sample = dynamic_cast<const CGasAdsSample*>(&document);
    return sample ? sample->GetSampleID() : CStr();
}

void SetSampleDescription(CCoordSubset& document, const CStr& text)
{
    auto* sample = dynamic_cast<CGasAdsSample*>(&document);
    if (CSampleInformationBase* info = sample ? sample->GetSampleInformation() : nullptr)
        info->SetSampleID(text);
}
