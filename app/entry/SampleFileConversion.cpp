/*
 * Fills the shared conversion table with functions for gas-adsorption samples. Each casts the
 * general document first, so another document type gives a failed import, an empty description or
 * no change.
 */
#include "app/entry/SampleFileConversion.h"

#include "app/mainframe/FileConversionOps.h"
#include "core/files/FileSpec.h"
#include "sample/document/GasAdsSample.h"
#include "sample/info/SampleInformationBase.h"

void InstallFileConversionOps()
{
    SFileConversionOps& ops = FileConversionOps();
    // The import reads the format from the file itself; the selector's type choice is not needed.
    ops.importFile = [](CCoordSubset& document, const CFileSpec& source, CStr& remarks, int) {
        auto* sample = dynamic_cast<CGasAdsSample*>(&document);
        // Any non-zero result counts as success.
        return sample && sample->ImportForeignFile(remarks, source) != 0;
    };
    ops.description = [](const CCoordSubset& document) {
        const auto* sample = dynamic_cast<const CGasAdsSample*>(&document);
        return sample ? sample->GetSampleID() : CStr();
    };
    ops.setDescription = [](CCoordSubset& document, const CStr& text) {
        auto* sample = dynamic_cast<CGasAdsSample*>(&document);
        // The id is stored in the sample's information section; a sample without one stays
        // unchanged.
        if (CSampleInformationBase* info = sample ? sample->GetSampleInformation() : nullptr)
            info->SetSampleID(text);
    };
}
