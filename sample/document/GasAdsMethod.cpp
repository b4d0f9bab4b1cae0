/*
 * Stores a method as the new-sample-id settings followed by the sample's own sections, and hands
 * wizard answers to the recipes.
 */
#include "sample/document/GasAdsMethod.h"

#include "sample/document/MethodWizardRecipes.h"
#include "storage/subset/SubsetFile.h"

void CGasAdsMethod::RefreshMethodControls()
{
    if (CSubsetFile* file = GetFile())
        GetSampleIdSettings().ReadFromFile(file);
}

int CGasAdsMethod::ReadSections(CSubsetFile* file)
{
    // Both reads run even when the first fails; WriteDocument instead stops at its first failure.
    const bool control = GetSampleIdSettings().ReadFromFile(file) != 0;
    const bool sample = ReadSampleSections(file) != 0;
    return control && sample ? 1 : 0;
}

int CGasAdsMethod::WriteDocument(CSubsetFile* file)
{
    if (GetSampleIdSettings().WriteToFile(file) == 0)
        return 0;
    return WriteSampleSections(file);
}

bool CGasAdsMethod::FillFromWizard(const SMethodWizardAnswers& answers)
{
    return FillWizardMethod(*this, answers);
}
