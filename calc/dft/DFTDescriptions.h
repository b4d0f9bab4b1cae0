#pragma once
// Reflection descriptions of the DFT settings that report options store: the model
// specification and the smoothing setting, with the texts of their enumerations.

#include "core/text/Str.h"

CStr DFTCategoryText(int category);
CStr DFTTypeText(int dftType);
CStr DFTGeometryText(int geometry);
CStr DFTRegularizationTypeText(int type);

void RegisterDFTModelSpecMetadata();
void RegisterDFTRegularizationMetadata();
// Both, for the calculation library's registration.
void RegisterDFTDescriptions();
