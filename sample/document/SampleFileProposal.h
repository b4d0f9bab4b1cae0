#pragma once
// The file an untitled gas-adsorption sample's save-as proposes.

class CFileSpec;
class CGasAdsSample;

// The name its sample id suggests (characters a file name cannot hold become "_"; the
// proposal's own name without an id), in the directory of its id settings when they
// keep their own and it exists.
void ProposeSampleFile(const CGasAdsSample& sample, CFileSpec& proposal);
