/*
 * Fills a table of callbacks through which code that knows only CCoordSubset can work with sample
 * documents, then hands the whole table over in one call. The callbacks that receive a document
 * first cast it to CSampleBase, and a document of another kind gets a neutral answer: false, an
 * empty text, 0 or no action. The file name search takes a type number instead and goes to the
 * naming functions.
 */
#include "sample/base/SampleDocumentOpsInstall.h"

#include "sample/base/SampleBase.h"
#include "sample/base/SampleNaming.h"
#include "storage/sections/SampleDocumentOps.h"

namespace {

CSampleBase* AsSample(CCoordSubset& document)
{
    return dynamic_cast<CSampleBase*>(&document);
}

const CSampleBase* AsSample(const CCoordSubset& document)
{
    return dynamic_cast<const CSampleBase*>(&document);
}

}  // namespace

void InstallSampleDocumentOps()
{
    SSampleDocumentOps ops;
    ops.isSample = [](const CCoordSubset& document) { return AsSample(document) != nullptr; };
    ops.advanceSampleId = [](CCoordSubset& defaultDocument, bool store) {
        CSampleBase* sample = AsSample(defaultDocument);
        if (!sample)
            return CStr();
        // With store the number moves on and the document is saved; without it the number moves on
        // in memory only. Both ways the answer is the identifier that comes next after the move,
        // not the file name.
        if (store)
            sample->MakeSampleId(true, CStr());
        else
            sample->GetSampleIdSettings().Advance();
        return sample->GetSampleIdSettings().NextId();
    };
    ops.initFromDefault = [](CCoordSubset& document, CCoordSubset&) {
        if (CSampleBase* sample = AsSample(document))
            sample->UseDefaultTemplate();
    };
    ops.setIdentificationTexts = [](CCoordSubset& document, const CStr& text) {
        if (CSampleBase* sample = AsSample(document))
            sample->ApplySampleId(text);
    };
    ops.rebindSampleIdSequence = [](CCoordSubset& document) {
        if (CSampleBase* sample = AsSample(document)) {
            NewSampleIDControl& settings = sample->GetSampleIdSettings();
            // The number itself stays the same; it is filed under the document's present file,
            // which matters once that file has changed.
            settings.SetNumberFor(sample->GetFileSpec(), settings.m_runningNumber);
        }
    };
    ops.makeNextSampleFileSpec = [](CFileSpec& spec, std::uint16_t typeId) {
        return static_cast<std::int32_t>(MakeNextSampleFileSpec(spec, typeId));
    };
    ops.state = [](const CCoordSubset& document) -> std::uint16_t {
        const CSampleBase* sample = AsSample(document);
        return sample ? sample->GetState() : 0;
    };
    ops.statusCode = [](const CCoordSubset& document) {
        const CSampleBase* sample = AsSample(document);
        // Keeps the kind in the low four bits and drops the detail: 0x25 gives 5.
        return sample ? sample->GetOpenStatus() & 0xF : 0;
    };
    SetSampleDocumentOps(std::move(ops));
}
