#pragma once
// CGasAdsMethod: a reusable set of sample conditions ("*.MTH", block 338). It is a
// sample document that also keeps the new-sample-id control (block 250) with which new
// samples made from it are named; it reads and writes that control before the sample's
// own blocks. A method file never carries measured data (see CGasAdsSample's save). The
// method wizard fills a new one from its answers.

#include "sample/document/GasAdsSample.h"
#include "sample/method/MethodWizardAnswers.h"

class CGasAdsMethod : public CGasAdsSample, public IWizardFilledMethod {
public:
    static constexpr std::uint16_t kTypeId = 338;

    using CGasAdsSample::CGasAdsSample;

    std::uint16_t GetBlockId() const override { return kTypeId; }
    // Reads the new-sample-id control again from the file (after the document was
    // opened in place of another one).
    void RefreshMethodControls();

    // The wizard's recipes (MethodWizardRecipes.h).
    bool FillFromWizard(const SMethodWizardAnswers& answers) override;

protected:
    int ReadSections(CSubsetFile* file) override;
    int WriteDocument(CSubsetFile* file) override;
};
