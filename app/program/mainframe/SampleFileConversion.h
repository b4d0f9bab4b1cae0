#pragma once
// The gas-adsorption sample's part in the main frame's file conversion: its import of
// older and foreign files and its description (sample id).

class CCoordSubset;
class CFileSpec;
class CStr;

// Resets the sample and fills it from the foreign file (the format is read from the file
// itself); false when the document is no gas-adsorption sample or the file cannot be read
// or is of no supported format. Remarks for the user are appended to remarks.
bool ImportSampleFile(CCoordSubset& sample, const CFileSpec& source, CStr& remarks);
// The import has a reader for the file's format (by its extension or name).
bool HasSampleImportReader(const CFileSpec& source);
// The description (sample id) of the sample, and setting it; empty and nothing for other
// documents.
CStr GetSampleDescription(const CCoordSubset& sample);
void SetSampleDescription(CCoordSubset& sample, const CStr& text);
