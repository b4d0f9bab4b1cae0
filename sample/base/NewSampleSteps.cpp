/*
 * Lets callers that know only CCoordSubset work with sample documents. Each function passes its
 * document through AsSample, which finds the CSampleBase behind it or yields null, and then
 * forwards to that object. InstallSampleDocumentTest hands the same test to the storage layer, so
 * both sides agree on what a sample is.
 */
#include "sample/base/NewSampleSteps.h"

#include "sample/base/SampleBase.h"
#include "storage/sections/SampleDocumentOps.h"

namespace {

CSampleBase* AsSample(CCoordSubset& document)
{
    // The pointer form of the cast gives null for another document type, where the reference form
    // would throw.
    return dynamic_cast<CSampleBase*>(&document);
}

const CSampleBase* AsSample(const CCoordSubset& document)
{
    return dynamic_cast<const CSampleBase*>(&document);
}

}  // namespace

void InstallSampleDocumentTest()
{
    SSampleDocumentOps ops;
    ops.isSample = [](const CCoordSubset& document) { return AsSample(document) != nullptr; };
    SetSampleDocumentOps(std::move(ops));
}

CStr AdvanceDefaultSampleId(CCoordSubset& defaultDocument, bool store)
{
    CSampleBase* sample = AsSample(defaultDocument);
    if (!sample)
        return CStr();
    if (store)
        sample->MakeSampleId(true, CStr());
    else
        sample->GetSampleIdSettings().Advance();
    return sample->GetSampleIdSettings().NextId();
}

void StartSampleFromDefault(CCoordSubset& document)
{
    if (CSampleBase* sample = AsSample(document))
        sample->UseDefaultTemplate();
}

void ApplySampleIdentification(CCoordSubset& document, const CStr& text)
{
    if (CSampleBase* sample = AsSample(document))
        sample->ApplySampleId(text);
}

void RebindSampleIdSequence(CCoordSubset& document)
{
    if (CSampleBase* sample = AsSample(document)) {
        // A reference, so the document's own settings are changed and not a copy.
        NewSampleIDControl& settings = sample->GetSampleIdSettings();
        settings.SetNumberFor(sample->GetFileSpec(), settings.m_runningNumber);
    }
}

std::uint16_t SampleStateOf(const CCoordSubset& document)
{
    const CSampleBase* sample = AsSample(document);
    return sample ? sample->GetState() : 0;
}

int SampleStatusCodeOf(const CCoordSubset& document)
{
    const CSampleBase* sample = AsSample(document);
    // The mask applies before the choice: a status word of 0x25 answers 5.
    return sample ? sample->GetOpenStatus() & 0xF : 0;
}
