#pragma once
// CGasLibSPCData: the SPC values of a gas-adsorption sample file. Compute works the
// values of a variable list out of the sample's own data and its reports (the catalogue
// of ids 100 to 156) and, when asked, writes them back into the file marked "Clean".

#include "spc/data/BaseSPCData.h"

class CBaseSPCVarList;

class CGasLibSPCData : public CBaseSPCData {
public:
    // Bound to the sample file through the hub (the application's file manager); reads
    // block 578 or takes the defaults when the file has none.
    CGasLibSPCData(Hub* hub, const CFileSpec& sample);
    // A section bound to no file (values read from bytes or made in memory).
    explicit CGasLibSPCData(Hub* hub);
    ~CGasLibSPCData() override;

    // Nothing when the stored values still serve (NeedsRecompute). Otherwise the sample
    // is opened read-only; a sample that cannot be opened, or has no data (state 8),
    // leaves the section as it is. Then the analysis time and the values of the list's
    // variables replace the section's; a variable whose report is missing or failed, or
    // whose value is not a finite number, gets no value. With write the file is marked
    // "Clean" and the section saved into it.
    void Compute(const CBaseSPCVarList& list, bool force, bool write);
    // Attribute 7 "Clean", the file's attributes and directory committed, the section
    // saved into its file; the save's result.
    int MarkClean();
};
