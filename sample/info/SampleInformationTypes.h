#pragma once
// Start-up registration of the member descriptions of the sample information, its
// mass record and its user parameters.

void RegisterSampleInformationTypes();
