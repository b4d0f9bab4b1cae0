/*
 * Holds one program-wide filler, default-constructed on first use; setting it replaces what
 * readers see.
 */
#include "sample/method/MethodWizardAnswers.h"

namespace {
MethodWizardFiller& Filler()
{
    static MethodWizardFiller filler;
    return filler;
}
}  // namespace

void SetMethodWizardFiller(MethodWizardFiller filler) { Filler() = std::move(filler); }

const MethodWizardFiller& GetMethodWizardFiller() { return Filler(); }
