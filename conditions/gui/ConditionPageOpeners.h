#pragma once
// Opens the analysis conditions' Po and temperature editor and pressure-table page in a
// child window of a document window, each over its block, until the analysis-condition
// editor places them itself. An editor of that form already open there is brought forward.

class CContainer;
class CFileSpec;
class CGasAdsAnalysisCond;
class CPressureTable;
class CSubsetOptions;
class Hub;
class PoAndTDC;

// The form the document's flags choose; the separate editor under flag 1044. False only
// when the form cannot be made (nothing opens then).
bool OpenPoAndTEditor(PoAndTDC& block, const CSubsetOptions& flags, CContainer& container, Hub* hub,
                      const CFileSpec& file, bool restricted);
// The page of the pressure table; with the section, in its analysis layout.
bool OpenPressTableEditor(CPressureTable& table, CGasAdsAnalysisCond* section, CContainer& container, Hub* hub,
                          const CFileSpec& file);
