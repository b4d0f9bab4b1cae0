#pragma once
// The type descriptions of the sample, method and default-sample documents (label 3434;
// members: sample information, sample tube, degas conditions, analysis conditions,
// report options, collected data). A repeated call changes nothing.

// The collected data's caption in the change record.
inline constexpr unsigned kCollectedDataCaption = 8947;

void RegisterGasAdsSampleDescriptions();
